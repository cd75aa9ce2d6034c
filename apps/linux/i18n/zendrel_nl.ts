<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>Kan de afbeelding niet coderen.</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>Kan de afbeelding niet lezen.</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>Kan dit RAW-bestand niet lezen.</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Kan de geconverteerde afbeelding niet wegschrijven.</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>Argumenten:</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Help tonen inclusief Qt specifieke opties.</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Help tonen over de opties voor de opdrachtregel.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>Toont versie-informatie.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>Ontbrekende waarde na '%1'.</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>Opties:</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>Onverwachte waarde na '%1'.</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>Onbekende optie: '%1'.</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>Onbekende opties: %1.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>Gebruik: %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[opties]</translation>
        </message>
    </context>
    <context>
        <name>QShortcut</name>
        <message>
            <source>Ctrl</source>
            <extracomment>The Control key as menus write it in a shortcut ("Ctrl+Q"), as it is printed on the keyboard.</extracomment>
            <translation>Ctrl</translation>
        </message>
        <message>
            <source>Shift</source>
            <extracomment>The Shift key as menus write it in a shortcut ("Ctrl+Shift+P"), as it is printed on the keyboard.</extracomment>
            <translation>Shift</translation>
        </message>
    </context>
    <context>
        <name>Vezeru</name>
        <message>
            <source>Check Now</source>
            <extracomment>Button that checks for a new version now</extracomment>
            <translation>Nu controleren</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>Controleren op updates…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>Automatisch controleren op updates</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>Controleert eenmaal per dag op nieuwe versies van Zendrel.</translation>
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
            <translation>%1 (kopie)</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>%1 van %2 klaar</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>%1 van %2 bestanden konden niet naar de Prullenbak worden gekopieerd — het volume ondersteunt dat mogelijk niet (netwerkshare, USB-stick…). Als u doorgaat, worden die bestanden vervangen zonder dat ze nog te herstellen zijn.</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>%1 bespaard, %2 bestand(en)</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>%1 bespaard, %2 bestand(en), %3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1, %2, van %3 naar %4, %5 procent groter, %6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1, %2, van %3 naar %4, %5 procent bespaard, %6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1, al optimaal</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1, geannuleerd</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1, wordt gecomprimeerd</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1, fout: %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1, in wachtrij</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>%n geconverteerde afbeelding zou een bestaand bestand vervangen.</numerusform>
                <numerusform>%n geconverteerde afbeeldingen zouden bestaande bestanden vervangen.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n geconverteerde afbeelding zou een bestaand bestand vervangen. ‘Beide behouden’ nummert in plaats daarvan de nieuwe bestanden.</numerusform>
                <numerusform>%n geconverteerde afbeeldingen zouden bestaande bestanden vervangen. ‘Beide behouden’ nummert in plaats daarvan de nieuwe bestanden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n bestand</numerusform>
                <numerusform>%n bestanden</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n bestand bestaat al in de uitvoermap. ‘Beide behouden’ nummert in plaats daarvan de nieuwe bestanden.</numerusform>
                <numerusform>%n bestanden bestaan al in de uitvoermap. ‘Beide behouden’ nummert in plaats daarvan de nieuwe bestanden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n bestand heeft al een ‘-min’-kopie.</numerusform>
                <numerusform>%n bestanden hebben al een ‘-min’-kopie.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n bestand staat al in de lijst. Opnieuw comprimeren? Het resultaat wordt opgeslagen volgens uw huidige uitvoerinstelling.</numerusform>
                <numerusform>%n bestanden staan al in de lijst. Opnieuw comprimeren? Het resultaat wordt opgeslagen volgens uw huidige uitvoerinstelling.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n afbeelding heeft dit formaat al, en een conversie overschrijft nooit het origineel.</numerusform>
                <numerusform>%n afbeeldingen hebben dit formaat al, en een conversie overschrijft nooit het origineel.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n afbeelding</numerusform>
                <numerusform>%n afbeeldingen</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Bestand</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Venster</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress en --compress-in-place sluiten elkaar uit.</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 afbeelding</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>Er bestaat al een ‘-min’-kopie</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Er bestaat al een bestand met die naam</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>Over Zendrel</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>Dankbetuigingen</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Actie</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>Actief profiel: %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>Map toevoegen…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>Bestanden toevoegen (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>Voeg eerst bestanden toe aan het venster en converteer ze dan samen.</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>Voeg afbeeldingen toe om te kunnen converteren.</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>Toevoegen aan bestandsbeheerders</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Geavanceerd</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>Alle metadata behouden</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>Alle verwerking blijft op uw apparaat.</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>Sinds het begin</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>Al optimaal</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Uiterlijk</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>Geldt voor nieuw neergezette afbeeldingen</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>Vragen</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>Auteur en rechten</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>Automatisch — gebruikt alle %1 logische kernen</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>Beschikbaar zodra de batch klaar is</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>Gebouwd met deze opensourcecomponenten:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>%1 annuleren</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>Dit bestand annuleren</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Geannuleerd</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Map wijzigen…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>Wijzigen…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Kiezen</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>Kies een map die op nieuwe afbeeldingen moet worden bewaakt</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>Kies de uitvoermap</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>Chroma-subsampling</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>Opgeschoond met svgnorm (normaliseert en verkleint).</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>Wissen</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>Geschiedenis wissen</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>Geschiedenis wissen…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Lijst wissen</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>Besparingsgeschiedenis wissen?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>Kleurprofiel behouden</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Kleuren</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>Kleuren blijven gelijk</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>Comprimeren</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>Bestanden comprimeren…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Comprimeren en overschrijven met Zendrel</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>De bestanden comprimeren met de huidige uitvoerinstelling.</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>De bestanden comprimeren en de originelen vervangen.</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Comprimeren met Zendrel</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>Wordt gecomprimeerd</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>Toch doorgaan</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>Conversie mislukt.</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>Converteren</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>%n afbeelding converteren</numerusform>
                <numerusform>%n afbeeldingen converteren</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>Converteren (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>1 afbeelding converteren</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>Converteren naar</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>Geconverteerd naar %1</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>Converteren naar AVIF gebruikt deze kwaliteit (libavif).</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>Converteren…</translation>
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
            <translation>Kopie met -min</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>Copyright behouden</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Kon het Dolphin-menu niet toevoegen aan %1: %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Kon de Nautilus-scripts niet toevoegen aan %1: %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>Kon %1 niet verwijderen: %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Kan de geconverteerde afbeelding niet wegschrijven.</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>Kan de afbeelding niet wegschrijven.</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>Aanmaak en wijziging, zoals in het origineel</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Aangepast</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Donker</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>Verlagen</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>Standaardprofiel</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Dithering</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Dit bericht niet meer tonen</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin heeft het menu al systeembreed.</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dolphin-menu toegevoegd aan %1.</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dolphin-menu verwijderd uit %1.</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Dolphin-servicemenu</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Klaar</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>Niet meer vragen</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>Ziet u ze niet in uw bestandsbeheerder?</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>Zet %n afbeelding neer om te comprimeren</numerusform>
                <numerusform>Zet %n afbeeldingen neer om te comprimeren</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>Zet 1 afbeelding neer om te comprimeren</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>Zet afbeeldingen neer om te comprimeren</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>Zet afbeeldingen in een bewaakte map of sla ze daar op, en Zendrel comprimeert ze automatisch — op het apparaat, niets wordt geüpload.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Dupliceren</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>Profielen bewerken…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>Compressieprofielen per formaat bewerken</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>Inspanning</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>Gecodeerd met libwebp. Inspanning (methode) ruilt coderingstijd in voor een kleiner bestand.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Engels</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>Fout</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>Fout: %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>Spaans</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>Minder kleuren</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>Integratie met bestandsbeheerder</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>Bestanden</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>Verwerkte bestanden en bespaarde ruimte op deze computer.</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>Voor het archiveren van foto’s</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>Bijvoorbeeld foto-min.jpg van een eerdere ronde, of foto.webp bij het converteren.</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>Vanuit andere programma’s</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>GB</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>Toegang verlenen</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>Verleen Zendrel toegang tot ‘%1’ zodat de gecomprimeerde afbeeldingen daar kunnen worden opgeslagen.</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>Als er iets misgaat, staat het origineel nog in de Prullenbak</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>Als het uitvoerbestand al bestaat</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>Afbeeldingsbestanden of mappen.</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Afbeeldingen</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>In een map…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>Aanwezig</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>In het contextmenu van de bestandsbeheerder · behoudt een kopie of gebruikt uw standaarduitvoer</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>In het contextmenu van de bestandsbeheerder · overschrijft de originelen</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>In je eigen map</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>In ‘%1’</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Verhogen</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>Integratie</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>Tussen frames</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>Kopie behouden</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>Kopie behouden (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>Besparingsgeschiedenis bijhouden</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>Beide behouden</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>Copyright behouden</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>Alles behouden</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>Alleen het kleurprofiel behouden</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>Originele datums behouden</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Taal</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>Afgelopen 12 maanden</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Licht</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>Batch beperken tot %1 threads</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>Batch beperken tot 1 thread</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>Locatie- en cameragegevens verwijderd</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>Verliesvrij</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>Verliesvrij mogelijk</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>De verliesvrije modus gebruikt jpegtran — de kwaliteit verandert niet. Met verlies wordt opnieuw gecodeerd met de gekozen kwaliteit en chroma-subsampling.</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>De verliesvrije modus gebruikt pngopt (Zopfli haalt er iets meer uit, maar is trager). Met verlies wordt het palet gekwantiseerd met de eigen kwantiseerder van Zendrel.</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>Verliesvrij opnieuw coderen met optimalisatie tussen frames. Met verlies worden stilstaande, ondoorzichtige GIF’s gekwantiseerd naar de gekozen kleuren.</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>Verliesvrij · progressief</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>Met verlies</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>Opnieuw coderen met verlies</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>Met verlies waar nodig.</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>Maakt afbeeldingsbestanden kleiner en converteert ze tussen formaten.</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>Systeem volgen of licht/donker afdwingen</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>Metadata</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Modus</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>Eerst een kopie naar de Prullenbak verplaatsen</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>Naamgeving</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Native afbeeldingscompressie voor Linux. Standaard verliesvrij, met moderne formaten en herbruikbare profielen — 100% op deze computer.</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Nautilus-scripts</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus-scripts toegevoegd aan %1.</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus-scripts verwijderd uit %1.</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>Nieuw profiel</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>Geen cloud</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>Er wordt geen kopie behouden</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>Geen bestandsbeheerder reageerde</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>Nog geen bewaakte mappen.</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>Geen afbeeldingen</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>Geen afbeeldingen gevonden om te comprimeren.</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>Geen afbeeldingen om te converteren</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Geen toestemming om deze map te lezen.</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>Geen enkel programma op deze computer heeft hem geopend. Het adres is:
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>Bestand of map bestaat niet: %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>Geen tracking</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>Geen bewaakte mappen ingeschakeld</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>Niet aanwezig</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>Niet bewaakt</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>Er staat niets dat Zendrel heeft toegevoegd om te verwijderen.</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>Nog niets. Comprimeer wat afbeeldingen en uw besparingen verschijnen hier.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>Op het apparaat</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>Op het apparaat · niets geüpload</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>Eenmaal per sessie. De waarschuwing vermeldt of er een kopie naar de Prullenbak gaat</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>Eén waarschuwing met de drie keuzes, eenmaal per batch</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Zendrel openen</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>Een bestandskiezer openen om afbeeldingen te kiezen voor compressie</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>Openen…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>Optimaliseren</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>Geoptimaliseerd</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>Originele datums</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>Originelen</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>Originelen blijven behouden.</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>Uitvoer</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>Uitvoermodus</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Overschrijven</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>Originelen overschrijven</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>Originelen direct overschrijven</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>De originele afbeeldingen overschrijven?</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>Gedeeltelijk aanwezig</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>Gepauzeerd</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Prestaties</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Ingebouwd</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>Ingebouwde profielen zijn alleen-lezen. Dupliceer er een om een bewerkbare kopie te maken.</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>Privacy</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>Opnieuw verwerken</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>Deze bestanden opnieuw verwerken?</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>Bezig met verwerken…</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Profiel</translation>
        </message>
        <message>
            <source>Profile:</source>
            <extracomment>Before the name of the profile a drop will use.</extracomment>
            <translation>Profiel:</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Profielen</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>Progressief</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Kwaliteit</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>Kwaliteit %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>In wachtrij</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Zendrel afsluiten</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>Opnieuw gecodeerd</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>Aanbevolen voor publicatie</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>Opnieuw comprimeren met</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>Herstarten</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>Herstart om de nieuwe taal toe te passen</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>%n uit lijst verwijderen</numerusform>
                <numerusform>%n uit lijst verwijderen</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>Map verwijderen</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>Uit lijst verwijderen</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>Locatie- en cameragegevens verwijderen</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Vervangen</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>Vervangt de originelen</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Probleem melden</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>Werkt pas na een herstart</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>Formaat gewijzigd</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>De resultaten staan in meerdere mappen — gebruik ‘Tonen in bestandsbeheerder’ op elke rij.</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>Klik met de rechtermuisknop op afbeeldingen of mappen in uw bestandsbeheerder om ze te comprimeren zonder eerst de app te openen.</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>Voer zendrel --compress of zendrel --compress-in-place uit met bestanden of mappen, of roep de dienst org.zendrel.Zendrel aan op de sessiebus.</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Opgeslagen in ‘%1’</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>Naast elk origineel opgeslagen</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>Besparingsgeschiedenis</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>Instellingen (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Instellingen…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Tonen in bestandsbeheerder</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>Sinds %1</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Overslaan</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>Sociale media</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>Van sommige originelen kon geen reservekopie worden gemaakt</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>Stopt bestanden in de wachtrij. Bestanden die al worden weggeschreven, kunnen nog afronden.</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>Alleen op deze computer opgeslagen. Er wordt niets geüpload.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Systeem</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Systeemstandaard</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>Systeembreed</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Het Dolphin-menu staat niet op %1.</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Het Dolphin-menu stond er al.</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>De Nautilus-scripts staan niet in %1.</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>De Nautilus-scripts stonden er al.</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>De acties worden geleverd met het desktopbestand van Zendrel, een Dolphin-servicemenu en een Nautilus-script. Sommige bestandsbeheerders tonen ze pas nadat ze opnieuw zijn gestart.</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>De bestanden staan in:
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>De map kan niet worden bewaakt: %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>De map kon niet worden gemaakt.</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>De map bestaat niet meer.</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>Het pad is een koppeling, geen map: koppelingen worden niet bewaakt.</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>De link kon niet worden geopend</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>Het nieuwe bestand overschrijft het oude</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>De originelen worden direct vervangen — er wordt geen kopie van de vorige afbeelding behouden. Zet de uitvoermodus op ‘Kopie behouden (-min)’ om de originelen te behouden.</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>De originelen worden direct vervangen. Zendrel probeert eerst een kopie van elk origineel naar de Prullenbak te verplaatsen; als een kopie niet kan worden gemaakt, krijgt u dat te horen voordat er iets wordt overschreven.</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>De uitvoermap is niet beschikbaar.</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>De uitvoermap is niet beschikbaar. In plaats daarvan wordt naast elk origineel een kopie opgeslagen.</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>De uitvoermap ‘%1’ is niet beschikbaar.</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>Het instellingenbestand was beschadigd, daarom is Zendrel gestart met de standaardinstellingen. Het beschadigde bestand is bewaard als ‘%1’.</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>De systeemlimiet voor bewaakte mappen is bereikt (fs.inotify.max_user_watches).</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Thema</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>Er is geen thuismap om ze aan toe te voegen.</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>Dit wist de totalen van alle maanden. Uw afbeeldingen blijven ongemoeid.</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>Deze maand</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>Dit jaar</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>Threadlimiet</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>Te veel programma’s bewaken mappen (fs.inotify.max_user_instances).</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>Hulpmiddel: %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>Totale verandering</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>Totaal %1 procent gegroeid, %2. %3 van %4 klaar.</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>Totaal bespaard</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>Totaal %1 procent bespaard, %2. %3 van %4 klaar.</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>Waarschuwen voor de eerste batch</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>Bewaken</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>Bewaakte mappen</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>Bewaakte mappen behouden altijd beide: ze werken zonder toezicht en vervangen nooit.</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>Bewaakte mappen…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>Bewaakte mappen</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>Wordt bewaakt</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>%1 mappen bewaakt</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>%1 bewaakt · %2 in verwerking…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>1 map bewaakt</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>Web licht</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>Bij het overschrijven van originelen</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>Als de uitvoer op ‘Originelen overschrijven’ staat.</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>Bij neerzetten</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>Opslaan in</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>Met een kopie in de Prullenbak</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>Uw afbeeldingen, lichter. Moeiteloos.</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>Uw instellingen konden niet worden gelezen</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Zendrel-venster</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Maximale Zopfli-inspanning</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>alle metadata</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>al minimaal</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>altijd aan</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>alleen kleur</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>met copyright</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>datums</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>alleen met verlies</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>geen GPS</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>of kies bestanden…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>instellingen per formaat</translation>
        </message>
        <message>
            <source>photo-min.jpg → photo-min1.jpg, photo-min2.jpg…</source>
            <translation>foto-min.jpg → foto-min1.jpg, foto-min2.jpg…</translation>
        </message>
        <message>
            <source>photo.jpg → photo-min.jpg</source>
            <translation>foto.jpg → foto-min.jpg</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>bespaard</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>onbekend</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>Converteren naar hetzelfde formaat</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n afbeelding heeft dit formaat al, en een conversie overschrijft nooit het origineel. ‘Beide behouden’ bewaart de geconverteerde afbeelding onder een nieuwe, genummerde naam.</numerusform>
                <numerusform>%n afbeeldingen hebben dit formaat al, en een conversie overschrijft nooit het origineel. ‘Beide behouden’ bewaart elke geconverteerde afbeelding onder een nieuwe, genummerde naam.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>Stoppen (Ctrl+Q, of het signaal TERM, INT of HUP) annuleert het lopende werk en wacht er tot vijf seconden op; een tweede signaal beëindigt het wachten meteen. De afsluitstatus is 1 als er nog werk liep toen het wachten eindigde, waardoor het ook eindigde, of als --compress of --compress-in-place geen afbeeldingen vond; anders 0.</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>Geen bestand op deze computer: %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>Deze map kan hier niet worden gekozen:</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>‘%1’: de naam is geen geldige UTF-8, en de mapkiezer geeft hem door gespeld als die van een andere map ernaast. Geef een van beide een andere naam.</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>Deze bestanden kunnen niet vanaf hier worden geopend:</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>‘%1’ toegevoegd aan %2.</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>‘%1’ in %2 is niet van Zendrel; het is gelaten zoals het was.</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>‘%1’: de naam is geen geldige UTF-8 en de bestandskiezer geeft hem door gespeld als de naam van een ander bestand. Zet het bestand in plaats daarvan neer in het venster, of wijzig de naam.</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>MMMM yyyy</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>De afsluitstatus is 2, en er gebeurt niets, als de opdrachtregel niet te gebruiken is: een onbekende optie, --compress samen met --compress-in-place, of een argument dat geen lokaal bestand of lokale map is.</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>bestanden</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[BESTANDEN...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n afbeelding heeft dit formaat al, en een conversie overschrijft nooit het origineel. ‘Beide behouden’ codeert haar opnieuw en bewaart haar alleen onder een nieuwe, genummerde naam als ze daardoor kleiner wordt; anders wordt ze niet geconverteerd.</numerusform>
                <numerusform>%n afbeeldingen hebben dit formaat al, en een conversie overschrijft nooit het origineel. ‘Beide behouden’ codeert elke afbeelding opnieuw en bewaart haar alleen onder een nieuwe, genummerde naam als ze daardoor kleiner wordt; de andere worden niet geconverteerd.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>Niet geconverteerd: de afbeelding is al %1, en opnieuw coderen zou haar niet kleiner maken.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>‘Beide behouden’ nummert in plaats daarvan de nieuwe bestanden, en bewaart een afbeelding die opnieuw in haar eigen formaat is gecodeerd alleen als ze daardoor kleiner wordt.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>‘Beide behouden’ nummert in plaats daarvan de nieuwe bestanden.</translation>
        </message>
    </context>
</TS>
