<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>Das Bild konnte nicht codiert werden.</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>Das Bild konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>Diese RAW-Datei konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Das konvertierte Bild konnte nicht geschrieben werden.</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>Argumente:</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>Zeigt Versionsinformation an.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>Nach '%1' fehlt der Wert.</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>Optionen:</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>Wert unerwartet nach '%1'.</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>Unbekannte Option '%1'.</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>Unbekannte Optionen: %1.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>Aufruf: %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[Optionen]</translation>
        </message>
    </context>
    <context>
        <name>QShortcut</name>
        <message>
            <source>Ctrl</source>
            <extracomment>The Control key as menus write it in a shortcut ("Ctrl+Q"), as it is printed on the keyboard.</extracomment>
            <translation>Strg</translation>
        </message>
        <message>
            <source>Shift</source>
            <extracomment>The Shift key as menus write it in a shortcut ("Ctrl+Shift+P"), as it is printed on the keyboard.</extracomment>
            <translation>Umschalt</translation>
        </message>
    </context>
    <context>
        <name>Vezeru</name>
        <message>
            <source>Check Now</source>
            <extracomment>Button that checks for a new version now</extracomment>
            <translation>Jetzt prüfen</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>Nach Updates suchen…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>Automatisch nach Updates suchen</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>Sucht einmal täglich nach neuen Versionen von Zendrel.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>Updates</translation>
        </message>
    </context>
    <context>
        <name>Zendrel</name>
        <message>
            <source>%1 %2</source>
            <comment>a size: number and unit</comment>
            <extracomment>A size on screen and in spoken labels: %1 is the number (already in the user's digits), %2 its unit ("KB", "MB" or "GB" as translated). Write them as your language does, with a no-break space where a line must not part them.</extracomment>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>%1 copy</source>
            <extracomment>The name of a duplicated profile; %1 is the name of the profile it copies</extracomment>
            <translation>%1 (Kopie)</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>%1 von %2 fertig</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>%1 von %2 Dateien konnten nicht in den Papierkorb kopiert werden — der Datenträger unterstützt das möglicherweise nicht (Netzwerkfreigabe, USB-Laufwerk…). Wenn Sie fortfahren, werden diese Dateien ersetzt und lassen sich nicht wiederherstellen.</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>%1 gespart, %2 Datei(en)</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>%1 gespart, %2 Datei(en), %3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1, %2, von %3 auf %4, %5 Prozent größer, %6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1, %2, von %3 auf %4, %5 Prozent gespart, %6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1, bereits optimal</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1, abgebrochen</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1, wird komprimiert</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1, Fehler: %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1, wartet</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>%n konvertiertes Bild würde eine bereits vorhandene Datei ersetzen.</numerusform>
                <numerusform>%n konvertierte Bilder würden bereits vorhandene Dateien ersetzen.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n konvertiertes Bild würde eine bereits vorhandene Datei ersetzen. „Beide behalten“ nummeriert stattdessen die neuen Dateien.</numerusform>
                <numerusform>%n konvertierte Bilder würden bereits vorhandene Dateien ersetzen. „Beide behalten“ nummeriert stattdessen die neuen Dateien.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n Datei</numerusform>
                <numerusform>%n Dateien</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n Datei ist im Ausgabeordner bereits vorhanden. „Beide behalten“ nummeriert stattdessen die neuen Dateien.</numerusform>
                <numerusform>%n Dateien sind im Ausgabeordner bereits vorhanden. „Beide behalten“ nummeriert stattdessen die neuen Dateien.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n Datei hat bereits eine „-min“-Kopie.</numerusform>
                <numerusform>%n Dateien haben bereits eine „-min“-Kopie.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n Datei ist bereits in der Liste. Erneut komprimieren? Das Ergebnis wird mit Ihrer aktuellen Ausgabeeinstellung gespeichert.</numerusform>
                <numerusform>%n Dateien sind bereits in der Liste. Erneut komprimieren? Das Ergebnis wird mit Ihrer aktuellen Ausgabeeinstellung gespeichert.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n Bild hat bereits dieses Format, und eine Konvertierung überschreibt nie ihr Original.</numerusform>
                <numerusform>%n Bilder haben bereits dieses Format, und eine Konvertierung überschreibt nie ihr Original.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n Bild</numerusform>
                <numerusform>%n Bilder</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Fenster</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress und --compress-in-place schließen sich gegenseitig aus.</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 Bild</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>Eine „-min“-Kopie ist bereits vorhanden</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Eine Datei mit diesem Namen ist bereits vorhanden</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>Über Zendrel</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>Danksagungen</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Aktion</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>Aktives Profil: %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>Ordner hinzufügen…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>Dateien hinzufügen (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>Fügen Sie zuerst Dateien zum Fenster hinzu und konvertieren Sie sie dann gemeinsam.</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>Fügen Sie Bilder hinzu, um die Konvertierung zu aktivieren.</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>Zu Dateimanagern hinzufügen</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Erweitert</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>Alle Metadaten behalten</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>Die gesamte Verarbeitung bleibt auf Ihrem Gerät.</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>Bereits optimal</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Erscheinungsbild</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>Gilt für neu abgelegte Bilder</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>Nachfragen</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>Urheber und Rechte</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>Automatisch — nutzt alle %1 logischen Kerne</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>Verfügbar, sobald der Stapel fertig ist</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>Erstellt mit diesen Open-Source-Komponenten:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>%1 abbrechen</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>Diese Datei abbrechen</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Abgebrochen</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Ordner ändern…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>Ändern…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Auswählen</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>Wählen Sie einen Ordner, der auf neue Bilder überwacht werden soll</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>Ausgabeordner wählen</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>Farbunterabtastung</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>Mit svgnorm bereinigt (normalisiert und minimiert).</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>Verlauf löschen</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>Verlauf löschen…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Liste leeren</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>Einsparungsverlauf löschen?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>Farbprofil behalten</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Farben</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>Farben bleiben unverändert</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>Komprimieren</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>Dateien komprimieren…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Mit Zendrel komprimieren und ersetzen</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>Die Dateien mit der aktuellen Ausgabeeinstellung komprimieren.</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>Die Dateien komprimieren und die Originale ersetzen.</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Mit Zendrel komprimieren</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>Wird komprimiert</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>Trotzdem fortfahren</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>Konvertierung fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>Konvertieren</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>%n Bild konvertieren</numerusform>
                <numerusform>%n Bilder konvertieren</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>Konvertieren (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>1 Bild konvertieren</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>Konvertieren in</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>In %1 konvertiert</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>Beim Konvertieren in AVIF wird diese Qualität verwendet (libavif).</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>Konvertieren…</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopie</translation>
        </message>
        <message>
            <source>Copy -min</source>
            <translation>Kopie -min</translation>
        </message>
        <message>
            <source>Copy with -min</source>
            <translation>Kopie mit -min</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>Copyright behalten</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Das Dolphin-Menü konnte nicht zu %1 hinzugefügt werden: %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Die Nautilus-Skripte konnten nicht zu %1 hinzugefügt werden: %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>%1 konnte nicht entfernt werden: %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Das konvertierte Bild konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>Das Bild konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>Erstellung und Änderung wie im Original</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigenes</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>Verringern</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>Standardprofil</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Dithering</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Diese Meldung nicht mehr anzeigen</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin hat das Menü bereits systemweit.</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dolphin-Menü zu %1 hinzugefügt.</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dolphin-Menü aus %1 entfernt.</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Dolphin-Dienstmenü</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>Nicht mehr fragen</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>Im Dateimanager nicht zu sehen?</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>%n Bild zum Komprimieren ablegen</numerusform>
                <numerusform>%n Bilder zum Komprimieren ablegen</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>1 Bild zum Komprimieren ablegen</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>Bilder zum Komprimieren ablegen</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>Legen oder speichern Sie Bilder in einem überwachten Ordner ab, und Zendrel komprimiert sie automatisch — auf dem Gerät, ohne Upload.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>Profile bearbeiten…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>Komprimierungsprofile je Format bearbeiten</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>Aufwand</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>Mit libwebp kodiert. Der Aufwand (Methode) tauscht Kodierzeit gegen eine kleinere Datei.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Englisch</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>Fehler: %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>Weniger Farben</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>Dateimanager-Integration</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>Dateien</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>Verarbeitete Dateien und eingesparter Speicherplatz auf diesem Computer.</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>Zum Archivieren von Fotos</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>Zum Beispiel Foto-min.jpg aus einem früheren Durchlauf oder Foto.webp beim Konvertieren.</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>Aus anderen Programmen</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>GB</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>Zugriff gewähren</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>Gewähren Sie Zendrel Zugriff auf „%1“, damit die komprimierten Bilder dort gespeichert werden können.</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>Falls etwas schiefgeht, liegt das Original noch im Papierkorb</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>Wenn die Ausgabedatei bereits vorhanden ist</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>Bilddateien oder Ordner.</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>In einem Ordner…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>Vorhanden</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>Im Kontextmenü des Dateimanagers · behält eine Kopie oder nutzt Ihre Standardausgabe</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>Im Kontextmenü des Dateimanagers · überschreibt die Originale</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>In Ihrem Ordner</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>In „%1“</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Erhöhen</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>Integration</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>Inter-Frame</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>Kopie behalten</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>Kopie behalten (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>Einsparungsverlauf führen</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>Beide behalten</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>Copyright behalten</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>Alles behalten</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>Nur das Farbprofil behalten</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>Originaldatum behalten</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>Letzte 12 Monate</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>Stapel auf %1 Threads begrenzen</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>Stapel auf 1 Thread begrenzen</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>Standort- und Kameradaten entfernt</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>Verlustfrei</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>Verlustfrei möglich</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>Der verlustfreie Modus nutzt jpegtran — die Qualität bleibt unverändert. Verlustbehaftet wird mit der gewählten Qualität und Farbunterabtastung neu kodiert.</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>Der verlustfreie Modus nutzt pngopt (Zopfli holt etwas mehr heraus, ist aber langsamer). Verlustbehaftet wird die Palette mit Zendrels eigenem Quantisierer reduziert.</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>Verlustfreie Neukodierung mit Inter-Frame-Optimierung. Verlustbehaftet werden unbewegte, deckende GIFs auf die gewählten Farben quantisiert.</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>Verlustfrei · progressiv</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>Verlustbehaftet</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>Verlustbehaftete Neukodierung</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>Verlustbehaftet, wo nötig.</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>Macht Bilddateien kleiner und konvertiert sie zwischen Formaten.</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>Dem System folgen oder Hell/Dunkel erzwingen</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>Metadaten</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Modus</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>Zuerst eine Kopie in den Papierkorb verschieben</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>Benennung</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Native Bildkomprimierung für Linux. Standardmäßig verlustfrei, mit modernen Formaten und wiederverwendbaren Profilen — zu 100 % auf diesem Computer.</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Nautilus-Skripte</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus-Skripte zu %1 hinzugefügt.</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus-Skripte aus %1 entfernt.</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>Neues Profil</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>Keine Cloud</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>Es wird keine Kopie behalten</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>Kein Dateimanager hat geantwortet</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>Noch keine Ordner überwacht.</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>Keine Bilder</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>Keine Bilder zum Komprimieren gefunden.</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>Keine Bilder zum Konvertieren</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Keine Berechtigung, diesen Ordner zu lesen.</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>Kein Programm auf diesem Computer hat ihn geöffnet. Die Adresse lautet:
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>Datei oder Ordner nicht gefunden: %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>Kein Tracking</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>Keine überwachten Ordner aktiviert</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>Nicht vorhanden</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>Nicht überwacht</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>Nichts, was Zendrel hinzugefügt hat, ist zum Entfernen da.</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>Noch nichts. Komprimieren Sie Bilder, dann erscheinen Ihre Einsparungen hier.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>Auf dem Gerät</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>Auf dem Gerät · kein Upload</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>Einmal pro Sitzung. Die Warnung nennt, ob eine Kopie in den Papierkorb kommt</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>Eine Warnung mit den drei Optionen, einmal pro Stapel</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Zendrel öffnen</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>Dateiauswahl öffnen, um Bilder zum Komprimieren auszuwählen</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>Öffnen…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>Optimieren</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>Optimiert</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>Originaldatum</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>Originale</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>Originale bleiben erhalten.</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>Ausgabemodus</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Überschreiben</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>Originale überschreiben</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>Originale direkt überschreiben</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>Originalbilder überschreiben?</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>Teilweise vorhanden</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>Pausiert</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Leistung</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Vorgabe</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>Vorgaben sind schreibgeschützt. Duplizieren Sie eine, um eine bearbeitbare Kopie zu erhalten.</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>Datenschutz</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>Erneut verarbeiten</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>Diese Dateien erneut verarbeiten?</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>Wird verarbeitet…</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Profil</translation>
        </message>
        <message>
            <source>Profile:</source>
            <extracomment>Before the name of the profile a drop will use.</extracomment>
            <translation>Profil:</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Profile</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>Progressiv</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualität</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>Qualität %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>Wartet</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Zendrel beenden</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>Neu kodiert</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>Empfohlen zum Veröffentlichen</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>Erneut komprimieren mit</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>Neu starten</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>Neu starten, um die neue Sprache anzuwenden</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>%n aus Liste entfernen</numerusform>
                <numerusform>%n aus Liste entfernen</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>Ordner entfernen</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>Aus Liste entfernen</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>Standort- und Kameradaten entfernen</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>Ersetzt die Originale</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Problem melden</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>Wirkt erst nach einem Neustart</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>Skaliert</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>Die Ergebnisse liegen in mehreren Ordnern — nutzen Sie „Im Dateimanager anzeigen“ in jeder Zeile.</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>Klicken Sie im Dateimanager mit der rechten Maustaste auf Bilder oder Ordner, um sie zu komprimieren, ohne zuvor die App zu öffnen.</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>Führen Sie zendrel --compress oder zendrel --compress-in-place mit Dateien oder Ordnern aus, oder rufen Sie den Dienst org.zendrel.Zendrel auf dem Sitzungsbus auf.</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Gespeichert in „%1“</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>Neben jedem Original gespeichert</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>Einsparverlauf</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>Einstellungen (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Einstellungen…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Im Dateimanager anzeigen</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>Seit %1</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Überspringen</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>Social Media</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>Einige Originale konnten nicht gesichert werden</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>Stoppt wartende Dateien. Dateien, die gerade geschrieben werden, können noch fertig werden.</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>Nur auf diesem Computer gespeichert. Nichts wird hochgeladen.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Systemstandard</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>Systemweit</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Das Dolphin-Menü liegt nicht unter %1.</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Das Dolphin-Menü war schon vorhanden.</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Die Nautilus-Skripte liegen nicht in %1.</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Die Nautilus-Skripte waren schon vorhanden.</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>Die Aktionen werden mit dem Desktop-Eintrag von Zendrel, einem Dolphin-Servicemenü und einem Nautilus-Skript installiert. Manche Dateimanager zeigen sie erst nach einem Neustart an.</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>Die Dateien befinden sich in:
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>Der Ordner kann nicht überwacht werden: %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>Der Ordner konnte nicht angelegt werden.</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Der Ordner existiert nicht mehr.</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>Der Pfad ist ein Link, kein Ordner: Links werden nicht überwacht.</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>Der Link konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>Die neue Datei überschreibt die alte</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>Die Originale werden direkt ersetzt — es wird keine Kopie des vorherigen Bildes behalten. Um die Originale zu behalten, stellen Sie den Ausgabemodus auf „Kopie behalten (-min)“ um.</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>Die Originale werden direkt ersetzt. Zendrel versucht zuerst, eine Kopie jedes Originals in den Papierkorb zu verschieben; lässt sich eine Kopie nicht erstellen, werden Sie informiert, bevor etwas überschrieben wird.</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>Der Ausgabeordner ist nicht verfügbar.</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>Der Ausgabeordner ist nicht verfügbar. Stattdessen wird neben jedem Original eine Kopie gespeichert.</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Der Ausgabeordner „%1“ ist nicht verfügbar.</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>Die Einstellungsdatei war beschädigt, daher wurde Zendrel mit den Standardeinstellungen gestartet. Die beschädigte Datei wurde als „%1“ aufbewahrt.</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>Die Systemgrenze für überwachte Ordner ist erreicht (fs.inotify.max_user_watches).</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>Es gibt keinen persönlichen Ordner, in den sie hinzugefügt werden könnten.</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>Dadurch werden die Summen aller Monate gelöscht. Ihre Bilder sind nicht betroffen.</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>Dieser Monat</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>Dieses Jahr</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>Thread-Limit</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>Zu viele Programme überwachen Ordner (fs.inotify.max_user_instances).</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>Werkzeug: %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>Gesamtänderung</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>Gesamtgröße um %1 Prozent gestiegen, %2. %3 von %4 fertig.</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>Gesamteinsparung</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>Gesamteinsparung %1 Prozent, %2. %3 von %4 fertig.</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>Vor dem ersten Stapel warnen</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>Überwachen</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>Überwachte Ordner</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>Überwachte Ordner behalten immer beide: Sie arbeiten unbeaufsichtigt und ersetzen nie.</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>Überwachte Ordner…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>Überwachte Ordner</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>Überwacht</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>%1 Ordner überwacht</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>%1 überwacht · %2 in Arbeit…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>1 Ordner überwacht</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>Web leicht</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>Beim Überschreiben der Originale</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>Wenn die Ausgabe auf „Originale überschreiben“ steht.</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>Beim Ablegen</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>Speicherort</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>Mit Kopie im Papierkorb</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>Ihre Bilder, leichter. Mühelos.</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>Ihre Einstellungen konnten nicht gelesen werden</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Zendrel-Fenster</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Maximaler Zopfli-Aufwand</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>alle Metadaten</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>bereits minimal</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>immer an</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>nur Farbe</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>mit Copyright</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>Datum</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>nur verlustbehaftet</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>ohne GPS</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>oder Dateien auswählen…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>Einstellungen je Format</translation>
        </message>
        <message>
            <source>photo-min.jpg → photo-min1.jpg, photo-min2.jpg…</source>
            <translation>Foto-min.jpg → Foto-min1.jpg, Foto-min2.jpg…</translation>
        </message>
        <message>
            <source>photo.jpg → photo-min.jpg</source>
            <translation>Foto.jpg → Foto-min.jpg</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>gespart</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>unbekannt</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>Umwandlung in dasselbe Format</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n Bild hat bereits dieses Format, und eine Konvertierung überschreibt nie ihr Original. „Beide behalten“ speichert das konvertierte Bild unter einem neuen, nummerierten Namen.</numerusform>
                <numerusform>%n Bilder haben bereits dieses Format, und eine Konvertierung überschreibt nie ihr Original. „Beide behalten“ speichert jedes konvertierte Bild unter einem neuen, nummerierten Namen.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>Beenden (Strg+Q oder das Signal TERM, INT oder HUP) bricht die laufende Arbeit ab und wartet bis zu fünf Sekunden darauf; ein zweites Signal beendet das Warten sofort. Der Exit-Status ist 1, wenn beim Ende des Wartens noch Arbeit lief, gleich wodurch es endete, oder wenn --compress oder --compress-in-place keine Bilder gefunden hat; sonst 0.</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>Keine Datei auf diesem Computer: %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>Dieser Ordner kann von hier aus nicht gewählt werden:</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>„%1“: Der Name ist kein gültiges UTF-8, und die Ordnerauswahl gibt ihn so geschrieben weiter wie den Namen eines anderen Ordners daneben. Benennen Sie einen der beiden um.</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>Diese Dateien können von hier aus nicht geöffnet werden:</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>„%1“ zu %2 hinzugefügt.</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>„%1“ in %2 stammt nicht von Zendrel und wurde unverändert gelassen.</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>„%1“: Der Name ist kein gültiges UTF-8, und die Dateiauswahl gibt ihn so geschrieben weiter wie den Namen einer anderen Datei. Legen Sie die Datei stattdessen im Fenster ab, oder benennen Sie sie um.</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>MMMM yyyy</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>Der Exit-Status ist 2, und nichts geschieht, wenn die Befehlszeile nicht verwendbar ist: eine unbekannte Option, --compress zusammen mit --compress-in-place oder ein Argument, das keine lokale Datei und kein lokaler Ordner ist.</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>Dateien</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[DATEIEN...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n Bild hat bereits dieses Format, und eine Konvertierung überschreibt nie ihr Original. „Beide behalten“ codiert es neu und speichert es nur dann unter einem neuen, nummerierten Namen, wenn es dadurch kleiner wird; sonst wird es nicht konvertiert.</numerusform>
                <numerusform>%n Bilder haben bereits dieses Format, und eine Konvertierung überschreibt nie ihr Original. „Beide behalten“ codiert jedes neu und speichert es nur dann unter einem neuen, nummerierten Namen, wenn es dadurch kleiner wird; die anderen werden nicht konvertiert.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>Nicht konvertiert: Das Bild ist bereits %1, und eine erneute Codierung würde es nicht kleiner machen.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>„Beide behalten“ nummeriert stattdessen die neuen Dateien und speichert ein im eigenen Format neu codiertes Bild nur, wenn es dadurch kleiner wird.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>„Beide behalten“ nummeriert stattdessen die neuen Dateien.</translation>
        </message>
    </context>
</TS>
