<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>Nie udało się zakodować obrazu.</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>Nie udało się odczytać obrazu.</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>Nie udało się odczytać tego pliku RAW.</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Nie udało się zapisać przekonwertowanego obrazu.</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>Argumenty:</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Wyświetla pomoc wraz z opcjami specyficznymi dla Qt.</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>Wyświetla numer wersji.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>Brak wartości po "%1".</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>Opcje:</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>Nieoczekiwana wartość po "%1".</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>Nieznana opcja "%1".</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>Nieznane opcje: %1.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>Sposób użycia: %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[opcje]</translation>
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
            <translation>Sprawdź teraz</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>Sprawdź aktualizacje…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>Automatycznie sprawdzaj aktualizacje</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>Raz dziennie sprawdza, czy są nowe wersje Zendrel.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>Aktualizacje</translation>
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
            <translation>%1 (kopia)</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>Gotowe: %1 z %2</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>Nie udało się skopiować do Kosza %1 z %2 plików — wolumin może tego nie obsługiwać (udział sieciowy, dysk USB…). Jeśli kontynuujesz, te pliki zostaną zastąpione bez możliwości przywrócenia.</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>Zaoszczędzono %1, plików: %2</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>Zaoszczędzono %1, plików: %2, %3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1, %2, z %3 do %4, większy o %5 procent, %6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1, %2, z %3 do %4, zaoszczędzono %5 procent, %6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1, już optymalny</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1, anulowano</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1, kompresowanie</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1, błąd: %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1, w kolejce</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>%n przekonwertowany obraz zastąpiłby istniejący plik.</numerusform>
                <numerusform>%n przekonwertowane obrazy zastąpiłyby istniejące pliki.</numerusform>
                <numerusform>%n przekonwertowanych obrazów zastąpiłoby istniejące pliki.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n przekonwertowany obraz zastąpiłby istniejący plik. Opcja „Zachowaj oba” zamiast tego numeruje nowe pliki.</numerusform>
                <numerusform>%n przekonwertowane obrazy zastąpiłyby istniejące pliki. Opcja „Zachowaj oba” zamiast tego numeruje nowe pliki.</numerusform>
                <numerusform>%n przekonwertowanych obrazów zastąpiłoby istniejące pliki. Opcja „Zachowaj oba” zamiast tego numeruje nowe pliki.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n plik</numerusform>
                <numerusform>%n pliki</numerusform>
                <numerusform>%n plików</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n plik już istnieje w folderze zapisu. Opcja „Zachowaj oba” zamiast tego numeruje nowe pliki.</numerusform>
                <numerusform>%n pliki już istnieją w folderze zapisu. Opcja „Zachowaj oba” zamiast tego numeruje nowe pliki.</numerusform>
                <numerusform>%n plików już istnieje w folderze zapisu. Opcja „Zachowaj oba” zamiast tego numeruje nowe pliki.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n plik ma już kopię „-min”.</numerusform>
                <numerusform>%n pliki mają już kopię „-min”.</numerusform>
                <numerusform>%n plików ma już kopię „-min”.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n plik jest już na liście. Skompresować ponownie? Wynik zostanie zapisany zgodnie z bieżącym ustawieniem zapisu.</numerusform>
                <numerusform>%n pliki są już na liście. Skompresować ponownie? Wynik zostanie zapisany zgodnie z bieżącym ustawieniem zapisu.</numerusform>
                <numerusform>%n plików jest już na liście. Skompresować ponownie? Wynik zostanie zapisany zgodnie z bieżącym ustawieniem zapisu.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n obraz ma już ten format, a konwersja nigdy nie zapisuje się w miejscu oryginału.</numerusform>
                <numerusform>%n obrazy mają już ten format, a konwersja nigdy nie zapisuje się w miejscu oryginału.</numerusform>
                <numerusform>%n obrazów ma już ten format, a konwersja nigdy nie zapisuje się w miejscu oryginału.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n obraz</numerusform>
                <numerusform>%n obrazy</numerusform>
                <numerusform>%n obrazów</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Plik</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Pomo&amp;c</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Okno</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress i --compress-in-place wykluczają się wzajemnie.</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 obraz</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>Kopia „-min” już istnieje</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Plik o tej nazwie już istnieje</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>O programie Zendrel</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>Podziękowania</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Działanie</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>Aktywny profil: %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>Dodaj folder…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>Dodaj pliki (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>Najpierw dodaj pliki do okna, a potem przekonwertuj je razem.</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>Dodaj obrazy, aby włączyć konwersję.</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>Dodaj do menedżerów plików</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Zaawansowane</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>Zachowano wszystkie metadane</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>Całe przetwarzanie odbywa się na urządzeniu.</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>Od początku</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>Już optymalny</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Wygląd</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>Dotyczy nowo upuszczonych obrazów</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>Pytaj</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>Autor i prawa</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatycznie</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>Automatycznie — wszystkie rdzenie logiczne (%1)</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>Dostępne po zakończeniu partii</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>Zbudowano z użyciem komponentów o otwartym kodzie:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>Anuluj %1</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>Anuluj ten plik</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Anulowano</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Zmień folder…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>Zmień…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Wybierz</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>Wybierz folder, w którym mają być obserwowane nowe obrazy</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>Wybierz folder zapisu</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>Podpróbkowanie chrominancji</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>Oczyszczono za pomocą svgnorm (normalizacja i minifikacja).</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>Wyczyść</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>Wyczyść historię</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>Wyczyść historię…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Wyczyść listę</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>Wyczyścić historię oszczędności?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>Zachowano profil kolorów</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Kolory</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>Kolory bez zmian</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>Kompresuj</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>Kompresuj pliki…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Kompresuj z nadpisaniem w Zendrel</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>Kompresuje pliki zgodnie z bieżącym ustawieniem zapisu.</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>Kompresuje pliki, zastępując oryginały.</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Kompresuj w Zendrel</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>Kompresowanie</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>Kontynuuj mimo to</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>Konwersja nie powiodła się.</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>Konwertuj</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>Konwertuj %n obraz</numerusform>
                <numerusform>Konwertuj %n obrazy</numerusform>
                <numerusform>Konwertuj %n obrazów</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>Konwertuj (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>Konwertuj 1 obraz</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>Konwertuj do</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>Przekonwertowano do %1</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>Konwersja do AVIF używa tej jakości (libavif).</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>Konwertuj…</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopia</translation>
        </message>
        <message>
            <source>Copy -min</source>
            <translation>Kopia -min</translation>
        </message>
        <message>
            <source>Copy with -min</source>
            <translation>Kopia z -min</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>Zachowano prawa autorskie</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Nie udało się dodać menu Dolphina do %1: %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Nie udało się dodać skryptów Nautilusa do %1: %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>Nie udało się usunąć %1: %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Nie udało się zapisać przekonwertowanego obrazu.</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>Nie udało się zapisać obrazu.</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>Data utworzenia i modyfikacji jak w oryginale</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Własny</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Ciemny</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>Zmniejsz</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>Profil domyślny</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Dithering</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Nie pokazuj ponownie tego komunikatu</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin ma już to menu w całym systemie.</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dodano menu Dolphina do %1.</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Usunięto menu Dolphina z %1.</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Menu usług Dolphina</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>Nie pytaj ponownie</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>Nie widzisz ich w menedżerze plików?</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>Upuść %n obraz, aby skompresować</numerusform>
                <numerusform>Upuść %n obrazy, aby skompresować</numerusform>
                <numerusform>Upuść %n obrazów, aby skompresować</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>Upuść 1 obraz, aby skompresować</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>Upuść obrazy, aby skompresować</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>Upuść lub zapisz obrazy w obserwowanym folderze, a Zendrel skompresuje je automatycznie — na urządzeniu, bez wysyłania.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplikuj</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>Edytuj profile…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>Edytuj profile kompresji dla formatów</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>Wysiłek</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>Zakodowano za pomocą libwebp. Wysiłek (metoda) wydłuża kodowanie w zamian za mniejszy plik.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Angielski</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>Błąd</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>Błąd: %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>Hiszpański</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>Mniej kolorów</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>Integracja z menedżerem plików</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>Pliki</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>Przetworzone pliki i zaoszczędzone miejsce na tym komputerze.</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>Do archiwizacji zdjęć</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>Na przykład zdjęcie-min.jpg z wcześniejszego przebiegu lub zdjęcie.webp przy konwersji.</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>Z innych programów</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>GB</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Ogólne</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>Przyznaj dostęp</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>Przyznaj Zendrel dostęp do „%1”, aby mógł zapisywać tam skompresowane obrazy.</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>Jeśli coś pójdzie nie tak, oryginał nadal jest w Koszu</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>Jeśli zapisywany plik już istnieje</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>Pliki obrazów lub foldery.</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Obrazy</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>W folderze…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>Na miejscu</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>W menu kontekstowym menedżera plików · zachowuje kopię lub używa domyślnego trybu zapisu</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>W menu kontekstowym menedżera plików · nadpisuje oryginały</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>W Twoim folderze</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>W „%1”</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Zwiększ</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>Integracja</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>Optymalizacja międzyklatkowa</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>Zachowaj kopię</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>Zachowaj kopię (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>Prowadź historię oszczędności</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>Zachowaj oba</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>Zachowaj prawa autorskie</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>Zachowaj wszystko</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>Zachowaj tylko profil kolorów</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>Zachowaj oryginalne daty</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Język</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>Ostatnie 12 miesięcy</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Jasny</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>Ogranicz partię do %1 wątków</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>Ogranicz partię do 1 wątku</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>Usunięto dane lokalizacji i aparatu</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>Bezstratny</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>Dostępny tryb bezstratny</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>Tryb bezstratny używa jpegtran — bez zmiany jakości. Tryb stratny koduje ponownie z wybraną jakością i podpróbkowaniem chrominancji.</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>Tryb bezstratny używa pngopt (Zopfli kompresuje nieco mocniej, ale wolniej). Tryb stratny kwantyzuje paletę własnym kwantyzatorem Zendrel.</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>Bezstratne ponowne kodowanie z optymalizacją międzyklatkową. Tryb stratny kwantyzuje nieruchome, nieprzezroczyste GIF-y do wybranych kolorów.</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>Bezstratny · progresywny</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>Stratny</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>Stratne ponowne kodowanie</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>Stratnie tam, gdzie to konieczne.</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>Zmniejsza pliki obrazów i konwertuje je między formatami.</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>Zgodnie z systemem lub wymuś jasny/ciemny</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>Metadane</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Tryb</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>Najpierw przenieś kopię do Kosza</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>Nazwy</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Natywna kompresja obrazów dla Linuksa. Domyślnie bezstratna, z nowoczesnymi formatami i profilami wielokrotnego użytku — w 100% na tym komputerze.</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Skrypty Nautilusa</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dodano skrypty Nautilusa do %1.</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Usunięto skrypty Nautilusa z %1.</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>Nowy profil</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>Bez chmury</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>Kopia nie jest zachowywana</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>Żaden menedżer plików nie odpowiedział</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>Brak obserwowanych folderów.</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>Brak obrazów</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>Nie znaleziono obrazów do kompresji.</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>Brak obrazów do konwersji</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Brak uprawnień do odczytu tego folderu.</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>Żaden program na tym komputerze go nie otworzył. Adres:
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>Nie ma takiego pliku ani folderu: %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>Bez śledzenia</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>Brak włączonych obserwowanych folderów</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>Brak</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>Nieobserwowany</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>Nie ma nic dodanego przez Zendrel do usunięcia.</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>Jeszcze nic. Skompresuj kilka obrazów, a oszczędności pojawią się tutaj.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>Na urządzeniu</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>Na urządzeniu · nic nie jest wysyłane</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>Raz na sesję. Ostrzeżenie informuje, czy kopia trafia do Kosza</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>Jedno ostrzeżenie z trzema opcjami, raz na partię</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Otwórz Zendrel</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>Otwórz okno wyboru obrazów do kompresji</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>Otwórz…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>Optymalizuj</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>Zoptymalizowano</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>Oryginalne daty</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>Oryginały</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>Oryginały zostają zachowane.</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>Zapis</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>Tryb zapisu</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Nadpisz</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>Nadpisz oryginały</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>Nadpisz oryginały bezpośrednio</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>Nadpisać oryginalne obrazy?</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>Częściowo na miejscu</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>Wstrzymano</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Wydajność</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Wbudowany</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>Wbudowane profile są tylko do odczytu. Zduplikuj profil, aby utworzyć edytowalną kopię.</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>Prywatność</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>Przetwórz ponownie</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>Przetworzyć te pliki ponownie?</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>Przetwarzanie…</translation>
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
            <translation>Progresywny</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Jakość</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>Jakość %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>W kolejce</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Zakończ Zendrel</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>Zakodowano ponownie</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>Zalecane do publikacji</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>Kompresuj ponownie</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>Uruchom ponownie</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>Uruchom ponownie, aby zastosować nowy język</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>Usuń %n z listy</numerusform>
                <numerusform>Usuń %n z listy</numerusform>
                <numerusform>Usuń %n z listy</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>Usuń folder</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>Usuń z listy</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>Usuń dane lokalizacji i aparatu</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Zastąp</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>Zastępuje oryginały</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Zgłoś problem</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>Wymaga ponownego uruchomienia</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>Zmieniono rozmiar</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>Wyniki są w kilku folderach — użyj „Pokaż w menedżerze plików” w każdym wierszu.</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>Kliknij prawym przyciskiem myszy obrazy lub foldery w menedżerze plików, aby je skompresować bez otwierania aplikacji.</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>Uruchom zendrel --compress lub zendrel --compress-in-place z plikami lub folderami albo wywołaj usługę org.zendrel.Zendrel na magistrali sesji.</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Zapisano w „%1”</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>Zapisywane obok każdego oryginału</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>Historia oszczędności</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>Ustawienia (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Ustawienia…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Pokaż w menedżerze plików</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>Od %1</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Pomiń</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>Media społecznościowe</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>Nie udało się utworzyć kopii zapasowej niektórych oryginałów</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>Zatrzymuje pliki w kolejce. Pliki, które są już zapisywane, mogą zostać ukończone.</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>Przechowywane tylko na tym komputerze. Nic nie jest wysyłane.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Systemowy</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Język systemu</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>W całym systemie</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Menu Dolphina nie ma w %1.</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Menu Dolphina było już na miejscu.</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Skryptów Nautilusa nie ma w %1.</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Skrypty Nautilusa były już na miejscu.</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>Akcje są instalowane razem z plikiem .desktop Zendrel, menu usług Dolphin i skryptem Nautilus. Niektóre menedżery plików pokazują je dopiero po ponownym uruchomieniu.</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>Pliki znajdują się w:
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>Nie można obserwować folderu: %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>Nie udało się utworzyć folderu.</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Folder już nie istnieje.</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>Ta ścieżka jest dowiązaniem, a nie folderem: dowiązania nie są obserwowane.</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>Nie udało się otworzyć łącza</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>Nowy plik nadpisuje stary</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>Oryginały zostaną zastąpione bezpośrednio — żadna kopia poprzedniego obrazu nie zostanie zachowana. Aby zachować oryginały, zmień tryb zapisu na „Zachowaj kopię (-min)”.</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>Oryginały zostaną zastąpione bezpośrednio. Zendrel najpierw spróbuje przenieść kopię każdego oryginału do Kosza; jeśli którejś kopii nie da się utworzyć, otrzymasz informację, zanim cokolwiek zostanie nadpisane.</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>Folder zapisu jest niedostępny.</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>Folder zapisu jest niedostępny. Zamiast tego kopia zostanie zapisana obok każdego oryginału.</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Folder zapisu „%1” jest niedostępny.</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>Plik ustawień był uszkodzony, więc Zendrel uruchomił się z ustawieniami domyślnymi. Uszkodzony plik zachowano jako „%1”.</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>Osiągnięto systemowy limit obserwowanych folderów (fs.inotify.max_user_watches).</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Motyw</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>Brak folderu domowego, do którego można je dodać.</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>Spowoduje to usunięcie sum ze wszystkich miesięcy. Twoje obrazy pozostaną nietknięte.</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>Ten miesiąc</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>Ten rok</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>Limit wątków</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>Zbyt wiele programów obserwuje foldery (fs.inotify.max_user_instances).</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>Narzędzie: %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>Łączna zmiana</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>Łączny rozmiar wzrósł o %1 procent, %2. Gotowe: %3 z %4.</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>Łącznie zaoszczędzono</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>Łącznie zaoszczędzono %1 procent, %2. Gotowe: %3 z %4.</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>Ostrzegaj przed pierwszą partią</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>Obserwuj</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>Obserwowane foldery</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>Obserwowane foldery zawsze zachowują oba pliki: działają bez nadzoru i nigdy niczego nie zastępują.</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>Obserwowane foldery…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>Obserwowane foldery</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>Obserwowany</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>Obserwowane foldery: %1</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>Obserwowane: %1 · przetwarzane: %2…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>Obserwowany 1 folder</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>Web (lekki)</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Strona internetowa</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>Przy nadpisywaniu oryginałów</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>Gdy tryb zapisu to „Nadpisz oryginały”.</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>Po upuszczeniu</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>Gdzie zapisać</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>Z kopią w Koszu</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>Twoje obrazy, lżejsze. Bez wysiłku.</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>Nie udało się odczytać ustawień</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Okno Zendrel</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Maksymalny wysiłek Zopfli</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>wszystkie metadane</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>już minimalny</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>zawsze włączone</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>tylko kolor</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>prawa autorskie</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>daty</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>tylko stratny</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>bez GPS</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>lub wybierz pliki…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>ustawienia formatów</translation>
        </message>
        <message>
            <source>photo-min.jpg → photo-min1.jpg, photo-min2.jpg…</source>
            <translation>zdjęcie-min.jpg → zdjęcie-min1.jpg, zdjęcie-min2.jpg…</translation>
        </message>
        <message>
            <source>photo.jpg → photo-min.jpg</source>
            <translation>zdjęcie.jpg → zdjęcie-min.jpg</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>zaoszczędzono</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>nieznany</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>Konwersja do tego samego formatu</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n obraz ma już ten format, a konwersja nigdy nie zapisuje się w miejscu oryginału. Opcja „Zachowaj oba” zapisuje przekonwertowany obraz pod nową, numerowaną nazwą.</numerusform>
                <numerusform>%n obrazy mają już ten format, a konwersja nigdy nie zapisuje się w miejscu oryginału. Opcja „Zachowaj oba” zapisuje każdy przekonwertowany obraz pod nową, numerowaną nazwą.</numerusform>
                <numerusform>%n obrazów ma już ten format, a konwersja nigdy nie zapisuje się w miejscu oryginału. Opcja „Zachowaj oba” zapisuje każdy przekonwertowany obraz pod nową, numerowaną nazwą.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>Zakończenie (Ctrl+Q lub sygnał TERM, INT albo HUP) anuluje trwającą pracę i czeka na nią do pięciu sekund; drugi sygnał od razu kończy oczekiwanie. Kod wyjścia wynosi 1, gdy po zakończeniu oczekiwania praca wciąż trwała, bez względu na to, co je zakończyło, lub gdy --compress albo --compress-in-place nie znalazło obrazów; w przeciwnym razie 0.</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>To nie jest plik na tym komputerze: %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>Tego folderu nie można wybrać stąd:</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>„%1”: nazwa nie jest poprawnym UTF-8, a okno wyboru folderów przekazuje ją zapisaną tak jak nazwę innego folderu obok. Zmień nazwę jednego z nich.</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>Tych plików nie można otworzyć stąd:</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>Dodano „%1” do %2.</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>„%1” w %2 nie pochodzi od Zendrel; pozostawiono bez zmian.</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>„%1”: nazwa nie jest poprawnym UTF-8, a okno wyboru plików przekazuje ją zapisaną jak nazwę innego pliku. Zamiast tego upuść plik na okno albo zmień jego nazwę.</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>MMMM yyyy 'r'.</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>Kod wyjścia wynosi 2 i nic nie jest robione, gdy wiersza poleceń nie da się użyć: nieznana opcja, --compress razem z --compress-in-place albo argument, który nie jest lokalnym plikiem ani folderem.</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>pliki</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[PLIKI...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n obraz ma już ten format, a konwersja nigdy nie zapisuje się w miejscu oryginału. Opcja „Zachowaj oba” koduje go ponownie i zapisuje pod nową, numerowaną nazwą tylko wtedy, gdy stanie się mniejszy; w przeciwnym razie nie jest konwertowany.</numerusform>
                <numerusform>%n obrazy mają już ten format, a konwersja nigdy nie zapisuje się w miejscu oryginału. Opcja „Zachowaj oba” koduje każdy z nich ponownie i zapisuje pod nową, numerowaną nazwą tylko wtedy, gdy stanie się mniejszy; pozostałe nie są konwertowane.</numerusform>
                <numerusform>%n obrazów ma już ten format, a konwersja nigdy nie zapisuje się w miejscu oryginału. Opcja „Zachowaj oba” koduje każdy z nich ponownie i zapisuje pod nową, numerowaną nazwą tylko wtedy, gdy stanie się mniejszy; pozostałe nie są konwertowane.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>Nie przekonwertowano: obraz ma już format %1, a ponowne zakodowanie nie zmniejszyłoby go.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>Opcja „Zachowaj oba” zamiast tego numeruje nowe pliki, a obraz ponownie zakodowany we własnym formacie zapisuje tylko wtedy, gdy stanie się mniejszy.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>Opcja „Zachowaj oba” zamiast tego numeruje nowe pliki.</translation>
        </message>
    </context>
</TS>
