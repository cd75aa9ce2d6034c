<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>Не удалось закодировать изображение.</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>Не удалось прочитать изображение.</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>Не удалось прочитать этот RAW-файл.</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Не удалось записать преобразованное изображение.</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>Аргументы:</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Вывод справки с особыми параметрами Qt.</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Вывод справки по параметрам командной строки.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>Показать сведения о версии.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>Отсутствует значение после «%1».</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>Параметры:</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>Неожиданное значение после «%1».</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>Неизвестный параметр «%1».</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>Неизвестные параметры: %1.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>Использование: %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[параметры]</translation>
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
            <translation>Проверить сейчас</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>Проверить обновления…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>Автоматически проверять обновления</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>Раз в день проверяет наличие новых версий Zendrel.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>Обновления</translation>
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
            <translation>%1 (копия)</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>Готово: %1 из %2</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>Не удалось скопировать в Корзину %1 из %2 файлов — возможно, том это не поддерживает (сетевой ресурс, USB-накопитель…). Если продолжить, эти файлы будут заменены без возможности восстановления.</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>Сэкономлено %1, файлов: %2</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>Сэкономлено %1, файлов: %2, %3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1, %2, с %3 до %4, больше на %5%, %6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1, %2, с %3 до %4, сэкономлено %5%, %6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1, уже оптимально</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1, отменено</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1, сжимается</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1, ошибка: %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1, в очереди</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>%n преобразованное изображение заменит существующий файл.</numerusform>
                <numerusform>%n преобразованных изображения заменят существующие файлы.</numerusform>
                <numerusform>%n преобразованных изображений заменят существующие файлы.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n преобразованное изображение заменит существующий файл. При выборе «Оставить оба» новые файлы будут пронумерованы.</numerusform>
                <numerusform>%n преобразованных изображения заменят существующие файлы. При выборе «Оставить оба» новые файлы будут пронумерованы.</numerusform>
                <numerusform>%n преобразованных изображений заменят существующие файлы. При выборе «Оставить оба» новые файлы будут пронумерованы.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n файл</numerusform>
                <numerusform>%n файла</numerusform>
                <numerusform>%n файлов</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n файл уже есть в папке сохранения. При выборе «Оставить оба» новые файлы будут пронумерованы.</numerusform>
                <numerusform>%n файла уже есть в папке сохранения. При выборе «Оставить оба» новые файлы будут пронумерованы.</numerusform>
                <numerusform>%n файлов уже есть в папке сохранения. При выборе «Оставить оба» новые файлы будут пронумерованы.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n файл уже имеет копию «-min».</numerusform>
                <numerusform>%n файла уже имеют копию «-min».</numerusform>
                <numerusform>%n файлов уже имеют копию «-min».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n файл уже есть в списке. Сжать повторно? Результат будет записан согласно текущему режиму сохранения.</numerusform>
                <numerusform>%n файла уже есть в списке. Сжать повторно? Результат будет записан согласно текущему режиму сохранения.</numerusform>
                <numerusform>%n файлов уже есть в списке. Сжать повторно? Результат будет записан согласно текущему режиму сохранения.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n изображение уже в этом формате, а преобразование никогда не записывается поверх оригинала.</numerusform>
                <numerusform>%n изображения уже в этом формате, а преобразование никогда не записывается поверх оригинала.</numerusform>
                <numerusform>%n изображений уже в этом формате, а преобразование никогда не записывается поверх оригинала.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n изображение</numerusform>
                <numerusform>%n изображения</numerusform>
                <numerusform>%n изображений</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Файл</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Справка</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Окно</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress и --compress-in-place несовместимы.</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 изображение</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>Копия «-min» уже существует</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Файл с таким именем уже существует</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>О программе Zendrel</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>Благодарности</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Действие</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>Активный профиль: %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>Добавить папку…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>Добавить файлы (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>Сначала добавьте файлы в окно, затем преобразуйте их вместе.</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>Добавьте изображения, чтобы начать преобразование.</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>Добавить в файловые менеджеры</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Дополнительно</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>Все метаданные сохранены</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>Вся обработка выполняется на вашем устройстве.</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>За всё время</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>Уже оптимально</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Внешний вид</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>Применяется к новым перетащенным файлам</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>Спрашивать</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>Автор и права</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Авто</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>Автоматически — все логические ядра (%1)</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>Доступно после завершения пакета</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>Создано с использованием компонентов с открытым кодом:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>Отменить %1</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>Отменить этот файл</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Отменено</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Сменить папку…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>Изменить…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Выбрать</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>Выберите папку для отслеживания новых изображений</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>Выберите папку сохранения</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>Субдискретизация цветности</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>Очищено с помощью svgnorm (нормализация и минификация).</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>Очистить историю</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>Очистить историю…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Очистить список</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>Очистить историю экономии?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>Цветовой профиль сохранён</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Цвета</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>Цвета не меняются</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>Сжать</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>Сжать файлы…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Сжать в Zendrel с перезаписью</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>Сжать файлы в текущем режиме сохранения.</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>Сжать файлы, заменив оригиналы.</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Сжать в Zendrel</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>Сжатие</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>Всё равно продолжить</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>Ошибка преобразования.</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>Преобразовать</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>Преобразовать %n изображение</numerusform>
                <numerusform>Преобразовать %n изображения</numerusform>
                <numerusform>Преобразовать %n изображений</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>Преобразовать (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>Преобразовать 1 изображение</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>Преобразовать в</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>Преобразовано в %1</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>При преобразовании в AVIF используется это качество (libavif).</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>Преобразовать…</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копия</translation>
        </message>
        <message>
            <source>Copy -min</source>
            <translation>Копия -min</translation>
        </message>
        <message>
            <source>Copy with -min</source>
            <translation>Копия с -min</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>Авторские права сохранены</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Не удалось добавить меню Dolphin в %1: %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Не удалось добавить скрипты Nautilus в %1: %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>Не удалось убрать %1: %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Не удалось записать преобразованное изображение.</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>Не удалось записать изображение.</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>Создание и изменение — как у оригинала</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Свой</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Тёмная</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>Уменьшить</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>Профиль по умолчанию</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Дизеринг</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Больше не показывать это сообщение</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>У Dolphin уже есть системное меню.</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Меню Dolphin добавлено в %1.</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Меню Dolphin убрано из %1.</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Служебное меню Dolphin</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>Больше не спрашивать</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>Не видите их в файловом менеджере?</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>Перетащите %n изображение для сжатия</numerusform>
                <numerusform>Перетащите %n изображения для сжатия</numerusform>
                <numerusform>Перетащите %n изображений для сжатия</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>Перетащите 1 изображение для сжатия</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>Перетащите изображения для сжатия</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>Перетащите или сохраните изображения в отслеживаемую папку, и Zendrel сожмёт их автоматически — на устройстве, без загрузки в сеть.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Дублировать</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>Изменить профили…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>Изменить профили сжатия по форматам</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>Усилие</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>Закодировано с помощью libwebp. Усилие (метод) — баланс между временем кодирования и размером файла.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Английский</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>Ошибка: %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>Испанский</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>Меньше цветов</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>Интеграция с файловым менеджером</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>Файлы</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>Обработанные файлы и сэкономленное место на этом компьютере.</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>Для архива фотографий</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>Например, фото-min.jpg от прошлого запуска или фото.webp при преобразовании.</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>Из других программ</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>ГБ</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Общие</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>Предоставить доступ</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>Предоставьте Zendrel доступ к «%1», чтобы сохранять туда сжатые изображения.</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>Если что-то пойдёт не так, оригинал останется в Корзине</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>Если сохраняемый файл уже существует</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>Файлы изображений или папки.</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Изображения</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>В папку…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>На месте</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>В контекстном меню файлового менеджера · создаёт копию или использует режим сохранения по умолчанию</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>В контекстном меню файлового менеджера · перезаписывает оригиналы</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>В вашей папке</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>В «%1»</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Увеличить</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>Интеграция</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>Межкадровая оптимизация</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>КБ</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>Создать копию</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>Создать копию (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>Вести историю экономии</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>Оставить оба</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>Оставить авторские права</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>Оставить всё</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>Оставить только цветовой профиль</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>Сохранять даты оригинала</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>Последние 12 месяцев</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Светлая</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>Лимит потоков на пакет: %1</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>Лимит потоков на пакет: 1</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>Геоданные и данные камеры удалены</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>Без потерь</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>Доступно без потерь</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>В режиме без потерь используется jpegtran — качество не меняется. Режим с потерями перекодирует с выбранным качеством и субдискретизацией цветности.</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>В режиме без потерь используется pngopt (Zopfli сжимает чуть сильнее, но медленнее). Режим с потерями квантует палитру собственным квантователем Zendrel.</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>Перекодирование без потерь с межкадровой оптимизацией. Режим с потерями квантует статичные непрозрачные GIF до выбранного числа цветов.</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>Без потерь · прогрессивный</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>С потерями</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>Перекодирование с потерями</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>С потерями, где нужно.</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>МБ</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>Уменьшает файлы изображений и преобразует их между форматами.</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>Как в системе или принудительно светлая/тёмная</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>Метаданные</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Режим</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>Сначала переместить копию в Корзину</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>Имена</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Нативное сжатие изображений для Linux. По умолчанию без потерь, с современными форматами и многоразовыми профилями — на 100% на этом компьютере.</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Скрипты Nautilus</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Скрипты Nautilus добавлены в %1.</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Скрипты Nautilus убраны из %1.</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>Новый профиль</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>Без облака</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>Копия не сохраняется</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>Файловый менеджер не ответил</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>Пока нет отслеживаемых папок.</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>Нет изображений</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>Не найдено изображений для сжатия.</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>Нет изображений для преобразования</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Нет прав на чтение этой папки.</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>Ни одна программа на этом компьютере её не открыла. Адрес:
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>Нет такого файла или папки: %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>Без слежки</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>Нет включённых отслеживаемых папок</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>Не отслеживается</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>Нечего убирать: добавленного Zendrel здесь нет.</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>Пока ничего нет. Сожмите несколько изображений, и экономия появится здесь.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>На устройстве</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>На устройстве · ничего не загружается в сеть</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>Раз за сеанс. В предупреждении сказано, отправляется ли копия в Корзину</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>Одно предупреждение с тремя вариантами, раз на пакет</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Открыть Zendrel</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>Открыть окно выбора изображений для сжатия</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>Открыть…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>Оптимизировать</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>Оптимизировано</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>Даты оригинала</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>Оригиналы</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>Оригиналы сохраняются.</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>Сохранение</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>Режим сохранения</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Перезаписать</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>Перезаписать оригиналы</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>Перезаписать оригиналы на месте</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>Перезаписать оригиналы?</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>Частично на месте</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>На паузе</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Производительность</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Встроенный</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>Встроенные профили доступны только для чтения. Дублируйте профиль, чтобы получить редактируемую копию.</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>Конфиденциальность</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>Обработать снова</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>Обработать эти файлы снова?</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>Обработка…</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Профиль</translation>
        </message>
        <message>
            <source>Profile:</source>
            <extracomment>Before the name of the profile a drop will use.</extracomment>
            <translation>Профиль:</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Профили</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>Прогрессивный</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Качество</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>Качество %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>В очереди</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Выйти из Zendrel</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>Перекодировано</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>Рекомендуется для публикации</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>Сжать повторно</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>Перезапустить</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>Перезапустите, чтобы применить новый язык</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>Убрать %n из списка</numerusform>
                <numerusform>Убрать %n из списка</numerusform>
                <numerusform>Убрать %n из списка</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>Убрать</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>Убрать папку</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>Убрать из списка</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>Удалить геоданные и данные камеры</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>Заменяет оригиналы</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Сообщить о проблеме</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>Требуется перезапуск</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>Размер изменён</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>Результаты находятся в разных папках — используйте «Показать в файловом менеджере» в каждой строке.</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>Щёлкните правой кнопкой по изображениям или папкам в файловом менеджере, чтобы сжать их, не открывая приложение.</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>Запустите zendrel --compress или zendrel --compress-in-place с файлами или папками либо вызовите службу org.zendrel.Zendrel на сеансовой шине.</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Сохранено в «%1»</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>Сохраняется рядом с каждым оригиналом</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>История экономии</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Параметры</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>Параметры (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Параметры…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Показать в файловом менеджере</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>С %1</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Пропустить</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>Соцсети</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>Не удалось создать резервные копии некоторых оригиналов</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>Отменяет файлы в очереди. Уже записываемые файлы могут быть завершены.</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>Хранится только на этом компьютере. Ничего не отправляется.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Как в системе</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Язык системы</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>Для всей системы</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Меню Dolphin нет по пути %1.</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Меню Dolphin уже на месте.</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Скриптов Nautilus нет в %1.</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Скрипты Nautilus уже на месте.</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>Действия устанавливаются вместе с ярлыком Zendrel, служебным меню Dolphin и скриптом Nautilus. Некоторые файловые менеджеры показывают их только после перезапуска.</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>Файлы находятся здесь:
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>Не удаётся отслеживать папку: %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>Не удалось создать папку.</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Папка больше не существует.</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>Этот путь — ссылка, а не папка: ссылки не отслеживаются.</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>Не удалось открыть ссылку</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>Новый файл записывается поверх старого</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>Оригиналы будут заменены на месте — копия предыдущего изображения не сохраняется. Чтобы сохранить оригиналы, выберите режим сохранения «Создать копию (-min)».</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>Оригиналы будут заменены на месте. Сначала Zendrel попытается переместить копию каждого оригинала в Корзину; если какую-то копию создать не удастся, вы узнаете об этом до перезаписи.</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>Папка сохранения недоступна.</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>Папка сохранения недоступна. Вместо этого копия сохраняется рядом с каждым оригиналом.</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Папка сохранения «%1» недоступна.</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>Файл параметров был повреждён, поэтому Zendrel запущен с параметрами по умолчанию. Повреждённый файл сохранён как «%1».</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>Достигнут системный предел отслеживаемых папок (fs.inotify.max_user_watches).</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Тема</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>Нет домашней папки, куда их можно добавить.</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>Будут удалены итоги за все месяцы. Ваши изображения не затрагиваются.</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>Этот месяц</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>Этот год</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>Лимит потоков</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>Слишком много программ отслеживают папки (fs.inotify.max_user_instances).</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>Инструмент: %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>Общее изменение</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>Общий размер вырос на %1%, %2. Готово: %3 из %4.</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>Всего сэкономлено</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>Всего сэкономлено %1%, %2. Готово: %3 из %4.</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>Предупреждать перед первым пакетом</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>Отслеживать</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>Отслеживаемые папки</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>Отслеживаемые папки всегда оставляют оба файла: они работают без присмотра и ничего не заменяют.</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>Отслеживаемые папки…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>Отслеживаемые папки</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>Отслеживается</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>Отслеживается папок: %1</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>Отслеживается: %1 · в обработке: %2…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>Отслеживается 1 папка</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>Веб (лёгкий)</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Веб-сайт</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>При перезаписи оригиналов</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>Когда выбран режим «Перезаписать оригиналы».</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>При перетаскивании</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>Куда сохранять</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>С копией в Корзине</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>Ваши изображения — легче. Без усилий.</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>Не удалось прочитать ваши параметры</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Окно Zendrel</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Максимальное усилие Zopfli</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>все метаданные</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>уже минимально</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>всегда включено</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>только цвет</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>авторские права</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>даты</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>только с потерями</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>без GPS</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>или выберите файлы…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>параметры форматов</translation>
        </message>
        <message>
            <source>photo-min.jpg → photo-min1.jpg, photo-min2.jpg…</source>
            <translation>фото-min.jpg → фото-min1.jpg, фото-min2.jpg…</translation>
        </message>
        <message>
            <source>photo.jpg → photo-min.jpg</source>
            <translation>фото.jpg → фото-min.jpg</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>сэкономлено</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>неизвестно</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>Преобразование в тот же формат</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n изображение уже в этом формате, а преобразование никогда не записывается поверх оригинала. При выборе «Оставить оба» преобразованное изображение сохраняется под новым номерным именем.</numerusform>
                <numerusform>%n изображения уже в этом формате, а преобразование никогда не записывается поверх оригинала. При выборе «Оставить оба» каждое преобразованное изображение сохраняется под новым номерным именем.</numerusform>
                <numerusform>%n изображений уже в этом формате, а преобразование никогда не записывается поверх оригинала. При выборе «Оставить оба» каждое преобразованное изображение сохраняется под новым номерным именем.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>Выход (Ctrl+Q или сигнал TERM, INT или HUP) отменяет текущую работу и ждёт её до пяти секунд; второй сигнал сразу прекращает ожидание. Код завершения равен 1, если к концу ожидания работа ещё шла, чем бы ни закончилось ожидание, или если --compress или --compress-in-place не нашли изображений; иначе 0.</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>Это не файл на этом компьютере: %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>Эту папку нельзя выбрать здесь:</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>«%1»: имя не является допустимым UTF-8, и окно выбора папки передаёт его в том же написании, что и имя другой папки рядом. Переименуйте одну из двух.</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>Эти файлы нельзя открыть отсюда:</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>«%1» добавлен в %2.</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>«%1» в %2 не принадлежит Zendrel; файл оставлен как есть.</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>«%1»: имя не является корректной строкой UTF-8, и окно выбора файлов передаёт его в написании имени другого файла. Вместо этого перетащите файл в окно или переименуйте его.</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>MMMM yyyy 'г'.</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>Код выхода 2, и ничего не делается, если командную строку нельзя использовать: неизвестный параметр, --compress вместе с --compress-in-place или аргумент, не являющийся локальным файлом или папкой.</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>файлы</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[ФАЙЛЫ...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n изображение уже в этом формате, а преобразование никогда не записывается поверх оригинала. При выборе «Оставить оба» оно кодируется заново и сохраняется под новым номерным именем, только если от этого становится меньше; иначе оно не преобразуется.</numerusform>
                <numerusform>%n изображения уже в этом формате, а преобразование никогда не записывается поверх оригинала. При выборе «Оставить оба» каждое кодируется заново и сохраняется под новым номерным именем, только если от этого становится меньше; остальные не преобразуются.</numerusform>
                <numerusform>%n изображений уже в этом формате, а преобразование никогда не записывается поверх оригинала. При выборе «Оставить оба» каждое кодируется заново и сохраняется под новым номерным именем, только если от этого становится меньше; остальные не преобразуются.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>Не преобразовано: изображение уже в формате %1, и повторное кодирование не сделает его меньше.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>При выборе «Оставить оба» новые файлы будут пронумерованы, а изображение, заново закодированное в своём же формате, сохраняется, только если от этого становится меньше.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>При выборе «Оставить оба» новые файлы будут пронумерованы.</translation>
        </message>
    </context>
</TS>
