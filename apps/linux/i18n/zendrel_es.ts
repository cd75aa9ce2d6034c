<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>No se pudo codificar la imagen.</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>No se pudo leer la imagen.</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>No se pudo leer este archivo RAW.</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>No se pudo escribir la imagen convertida.</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>Argumentos:</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Muestra la ayuda, incluidas las opciones específicas de Qt.</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>Muestra la información de versión.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>Falta valor tras «%1».</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>Opciones:</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>Valor inesperado tras «%1».</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>Opción desconocida «%1».</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>Opciones desconocidas: %1.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>Uso: %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[opciones]</translation>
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
            <translation>Mayús</translation>
        </message>
    </context>
    <context>
        <name>Vezeru</name>
        <message>
            <source>Check Now</source>
            <extracomment>Button that checks for a new version now</extracomment>
            <translation>Comprobar ahora</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>Buscar actualizaciones…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>Buscar actualizaciones automáticamente</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>Busca nuevas versiones de Zendrel una vez al día.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>Actualizaciones</translation>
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
            <translation>%1 (copia)</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>%1 de %2 completados</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>No se pudieron copiar %1 de %2 archivos a la Papelera — es posible que el volumen no lo admita (recurso compartido de red, unidad USB…). Si continúa, esos archivos se reemplazarán sin posibilidad de restaurarlos.</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>%1 ahorrados, %2 archivo(s)</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>%1 ahorrados, %2 archivo(s), %3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1, %2, de %3 a %4, un %5 por ciento más grande, %6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1, %2, de %3 a %4, ahorro del %5 por ciento, %6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1, ya es óptimo</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1, cancelado</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1, comprimiendo</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1, error: %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1, en cola</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>%n imagen convertida reemplazaría un archivo que ya existe.</numerusform>
                <numerusform>%n imágenes convertidas reemplazarían archivos que ya existen.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n imagen convertida reemplazaría un archivo que ya existe. Con «Conservar ambos», en cambio, los archivos nuevos se numeran.</numerusform>
                <numerusform>%n imágenes convertidas reemplazarían archivos que ya existen. Con «Conservar ambos», en cambio, los archivos nuevos se numeran.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n archivo</numerusform>
                <numerusform>%n archivos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n archivo ya existe en la carpeta de salida. Con «Conservar ambos», en cambio, los archivos nuevos se numeran.</numerusform>
                <numerusform>%n archivos ya existen en la carpeta de salida. Con «Conservar ambos», en cambio, los archivos nuevos se numeran.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n archivo ya tiene una copia «-min».</numerusform>
                <numerusform>%n archivos ya tienen una copia «-min».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n archivo ya está en la lista. ¿Comprimirlo de nuevo? El resultado se guarda según su ajuste de salida actual.</numerusform>
                <numerusform>%n archivos ya están en la lista. ¿Comprimirlos de nuevo? El resultado se guarda según su ajuste de salida actual.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n imagen ya tiene este formato, y una conversión nunca sobrescribe su original.</numerusform>
                <numerusform>%n imágenes ya tienen este formato, y una conversión nunca sobrescribe su original.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n imagen</numerusform>
                <numerusform>%n imágenes</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Ay&amp;uda</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Ventana</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress y --compress-in-place se excluyen mutuamente.</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 imagen</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>Ya existe una copia «-min»</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Ya existe un archivo con ese nombre</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>Acerca de Zendrel</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>Agradecimientos</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Acción</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>Perfil activo: %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>Añadir carpeta…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>Añadir archivos (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>Añada primero los archivos a la ventana y luego convierta el conjunto.</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>Añada imágenes para activar la conversión.</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>Añadir a los gestores de archivos</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avanzado</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>Se conservan todos los metadatos</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>Todo el procesamiento se queda en su dispositivo.</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>Desde siempre</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>Ya es óptimo</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apariencia</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>Se aplica a las imágenes que suelte a partir de ahora</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>Preguntar</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>Autor y derechos</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>Automático — usa los %1 núcleos lógicos</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>Disponible cuando termine el lote</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>Creado con estos componentes de código abierto:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>Cancelar %1</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>Cancelar este archivo</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Cancelado</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Cambiar carpeta…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>Cambiar…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Elegir</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>Elija la carpeta que se vigilará en busca de imágenes nuevas</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>Elija la carpeta de salida</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>Submuestreo de croma</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>Limpiado con svgnorm (normaliza y minimiza).</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>Vaciar</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>Borrar historial</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>Borrar historial…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Vaciar la lista</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>¿Borrar el historial de ahorro?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>Se conserva el perfil de color</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Colores</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>Los colores no cambian</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>Comprimir</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>Comprimir archivos…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Comprimir sobre los originales con Zendrel</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>Comprimir los archivos con el ajuste de salida actual.</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>Comprimir los archivos y reemplazar los originales.</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Comprimir con Zendrel</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>Comprimiendo</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>Continuar de todos modos</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>La conversión ha fallado.</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>Convertir</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>Convertir %n imagen</numerusform>
                <numerusform>Convertir %n imágenes</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>Convertir (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>Convertir 1 imagen</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>Convertir a</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>Convertido a %1</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>Al convertir a AVIF se usa esta calidad (libavif).</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>Convertir…</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Copy -min</source>
            <translation>Copia -min</translation>
        </message>
        <message>
            <source>Copy with -min</source>
            <translation>Copia con -min</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>Se conserva el copyright</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>No se pudo añadir el menú de Dolphin a %1: %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>No se pudieron añadir los scripts de Nautilus a %1: %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>No se pudo quitar %1: %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>No se pudo escribir la imagen convertida.</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>No se pudo escribir la imagen.</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>Creación y modificación, como en el original</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Oscuro</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>Reducir</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>Perfil predeterminado</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Tramado</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>No volver a mostrar este mensaje</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin ya tiene el menú instalado para todo el sistema.</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Menú de Dolphin añadido a %1.</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Menú de Dolphin quitado de %1.</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Menú de servicio de Dolphin</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Hecho</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>No volver a preguntar</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>¿No las ve en su gestor de archivos?</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>Suelte %n imagen para comprimirla</numerusform>
                <numerusform>Suelte %n imágenes para comprimirlas</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>Suelte 1 imagen para comprimirla</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>Suelte imágenes para comprimirlas</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>Suelte o guarde imágenes en una carpeta vigilada y Zendrel las comprimirá automáticamente — en el dispositivo, sin subir nada.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>Editar perfiles…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>Editar los perfiles de compresión por formato</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>Esfuerzo</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>Codificado con libwebp. El esfuerzo (método) invierte más tiempo de codificación a cambio de un archivo más pequeño.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglés</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>Error</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>Error: %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>Menos colores</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>Integración con el gestor de archivos</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>Archivos</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>Archivos procesados y espacio ahorrado en este equipo.</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>Para archivar fotos</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>Por ejemplo, foto-min.jpg de una ejecución anterior, o foto.webp al convertir.</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>Desde otros programas</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>GB</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>Conceder acceso</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>Conceda a Zendrel acceso a «%1» para que pueda guardar allí las imágenes comprimidas.</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>Si algo sale mal, el original sigue en la Papelera</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>Si el archivo de salida ya existe</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>Archivos de imagen o carpetas.</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Imágenes</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>En una carpeta…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>En su sitio</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>En el menú contextual del gestor de archivos · conserva una copia o usa su salida predeterminada</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>En el menú contextual del gestor de archivos · sobrescribe los originales</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>En tu carpeta</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>En «%1»</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Aumentar</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>Integración</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>Entre fotogramas</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>Conservar una copia</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>Conservar una copia (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>Guardar un historial de ahorro</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>Conservar ambos</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>Conservar el copyright</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>Conservar todo</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>Conservar solo el perfil de color</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>Conservar las fechas originales</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>Últimos 12 meses</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>Limitar el lote a %1 hilos</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>Limitar el lote a 1 hilo</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>Se eliminan los datos de ubicación y cámara</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>Sin pérdida</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>Modo sin pérdida disponible</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>El modo sin pérdida usa jpegtran — la calidad no cambia. El modo con pérdida recodifica con la calidad y el submuestreo de croma elegidos.</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>El modo sin pérdida usa pngopt (Zopfli comprime algo más, pero es más lento). El modo con pérdida cuantiza la paleta con el cuantizador propio de Zendrel.</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>Recodificación sin pérdida con optimización entre fotogramas. El modo con pérdida cuantiza los GIF estáticos y opacos a los colores elegidos.</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>Sin pérdida · progresivo</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>Con pérdida</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>Recodificación con pérdida</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>Con pérdida donde haga falta.</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>Reduce el tamaño de los archivos de imagen y los convierte entre formatos.</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>Seguir el sistema o forzar claro/oscuro</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>Metadatos</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Modo</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>Mover antes una copia a la Papelera</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>Nombres</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Compresión de imágenes nativa para Linux. Sin pérdida de forma predeterminada, con formatos modernos y perfiles reutilizables — 100 % en este equipo.</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Scripts de Nautilus</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Scripts de Nautilus añadidos a %1.</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Scripts de Nautilus quitados de %1.</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>Nuevo perfil</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>Sin nube</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>No se conserva ninguna copia</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>Ningún gestor de archivos respondió</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>Aún no se vigila ninguna carpeta.</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>No hay imágenes</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>No se encontraron imágenes que comprimir.</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>No hay imágenes que convertir</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>No hay permiso para leer esta carpeta.</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>Ningún programa de este ordenador lo abrió. La dirección es:
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>No existe ese archivo ni esa carpeta: %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>Sin rastreo</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>No hay carpetas vigiladas activadas</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>Ausente</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>Sin vigilar</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>No hay nada añadido por Zendrel que quitar.</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>Aún no hay nada. Comprima algunas imágenes y su ahorro aparecerá aquí.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>En el dispositivo</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>En el dispositivo · sin subir nada</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>Una vez por sesión. El aviso indica si se envía una copia a la Papelera</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>Un único aviso con las tres opciones, una vez por lote</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Abrir Zendrel</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>Abrir un selector de archivos para elegir las imágenes que comprimir</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>Abrir…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>Optimizar</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>Optimizado</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>Fechas originales</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>Originales</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>Se conservan los originales.</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>Salida</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>Modo de salida</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Sobrescribir</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>Sobrescribir originales</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>Sobrescribir los originales directamente</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>¿Sobrescribir las imágenes originales?</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>Parcialmente en su sitio</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Rendimiento</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Predefinido</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>Los perfiles predefinidos son de solo lectura. Duplique uno para obtener una copia editable.</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>Privacidad</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>Volver a procesar</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>¿Volver a procesar estos archivos?</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>Procesando…</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Perfil</translation>
        </message>
        <message>
            <source>Profile:</source>
            <extracomment>Before the name of the profile a drop will use.</extracomment>
            <translation>Perfil:</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Perfiles</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>Progresivo</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Calidad</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>Calidad %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>En cola</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Salir de Zendrel</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>Recodificado</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>Recomendado para publicar</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>Volver a comprimir con</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>Reinicie para aplicar el nuevo idioma</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>Quitar %n de la lista</numerusform>
                <numerusform>Quitar %n de la lista</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>Quitar carpeta</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>Quitar de la lista</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>Eliminar los datos de ubicación y cámara</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>Reemplaza los originales</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Informar de un problema</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>Requiere reiniciar para aplicarse</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>Redimensionado</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>Los resultados están en varias carpetas — use «Mostrar en el gestor de archivos» en cada fila.</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>Haga clic derecho en imágenes o carpetas en su gestor de archivos para comprimirlas sin abrir antes la aplicación.</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>Ejecute zendrel --compress o zendrel --compress-in-place con archivos o carpetas, o llame al servicio org.zendrel.Zendrel en el bus de sesión.</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Guardado en «%1»</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>Guardado junto a cada original</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>Historial de ahorro</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Preferencias</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>Preferencias (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Preferencias…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Mostrar en el gestor de archivos</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>Desde %1</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Omitir</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>Redes sociales</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>No se pudo hacer una copia de seguridad de algunos originales</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>Detiene los archivos en cola. Los que ya se están escribiendo pueden terminar igualmente.</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>Se guarda solo en este equipo. No se sube nada.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Predeterminado del sistema</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>Para todo el sistema</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>El menú de Dolphin no está en %1.</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>El menú de Dolphin ya estaba en su sitio.</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Los scripts de Nautilus no están en %1.</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Los scripts de Nautilus ya estaban en su sitio.</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>Las acciones se instalan con la entrada de escritorio de Zendrel, un menú de servicio de Dolphin y un script de Nautilus. Algunos gestores de archivos solo las muestran después de reiniciarse.</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>Los archivos están en:
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>No se puede vigilar la carpeta: %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>No se pudo crear la carpeta.</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>La carpeta ya no existe.</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>La ruta es un enlace, no una carpeta: los enlaces no se vigilan.</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>No se pudo abrir el enlace</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>El archivo nuevo se escribe sobre el anterior</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>Los originales se reemplazarán directamente — no se conserva ninguna copia de la imagen anterior. Para conservar los originales, cambie el modo de salida a «Conservar una copia (-min)».</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>Los originales se reemplazarán directamente. Zendrel intentará primero mover una copia de cada original a la Papelera; si alguna copia no se puede hacer, se le avisará antes de sobrescribir nada.</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>La carpeta de salida no está disponible.</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>La carpeta de salida no está disponible. Se guardará una copia junto a cada original.</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>La carpeta de salida «%1» no está disponible.</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>El archivo de preferencias estaba dañado, así que Zendrel se abrió con las preferencias predeterminadas. El archivo dañado se guardó como «%1».</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>Se alcanzó el límite del sistema de carpetas vigiladas (fs.inotify.max_user_watches).</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>No hay una carpeta personal a la que añadirlas.</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>Se borrarán los totales de todos los meses. Sus imágenes no se verán afectadas.</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>Este mes</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>Este año</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>Límite de hilos</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>Demasiados programas están vigilando carpetas (fs.inotify.max_user_instances).</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>Herramienta: %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>Cambio total</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>El total creció un %1 por ciento, %2. %3 de %4 completados.</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>Ahorro total</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>Ahorro total del %1 por ciento, %2. %3 de %4 completados.</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>Avisar antes del primer lote</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>Vigilar</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>Carpetas vigiladas</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>Las carpetas vigiladas siempre conservan ambos: funcionan sin supervisión y nunca reemplazan.</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>Carpetas vigiladas…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>Carpetas vigiladas</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>Vigilando</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>Vigilando %1 carpetas</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>Vigilando %1 · procesando %2…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>Vigilando 1 carpeta</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>Web ligero</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Sitio web</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>Al sobrescribir los originales</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>Cuando la salida es «Sobrescribir originales».</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>Al soltar</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>Dónde guardar</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>Con una copia en la Papelera</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>Sus imágenes, más ligeras. Sin esfuerzo.</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>No se pudieron leer sus preferencias</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Ventana de Zendrel</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Esfuerzo máximo de Zopfli</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>todos los metadatos</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>ya es mínimo</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>siempre activo</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>solo color</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>con copyright</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>fechas</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>solo con pérdida</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>sin GPS</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>o elija archivos…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>ajustes por formato</translation>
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
            <translation>ahorrado</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>desconocido</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>Conversión al mismo formato</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n imagen ya tiene este formato, y una conversión nunca sobrescribe su original. Con «Conservar ambos», la imagen convertida se guarda con un nombre nuevo numerado.</numerusform>
                <numerusform>%n imágenes ya tienen este formato, y una conversión nunca sobrescribe su original. Con «Conservar ambos», cada imagen convertida se guarda con un nombre nuevo numerado.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>Salir (Ctrl+Q, o la señal TERM, INT o HUP) cancela el trabajo en curso y lo espera hasta cinco segundos; una segunda señal termina la espera en el acto. El estado de salida es 1 cuando quedaba trabajo en curso al terminar la espera, fuera cual fuera el motivo, o cuando --compress o --compress-in-place no encontraron imágenes; si no, 0.</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>No es un archivo de este equipo: %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>Esta carpeta no se puede elegir desde aquí:</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>«%1»: el nombre no es UTF-8 válido, y el selector de carpetas lo pasa escrito como el de otra carpeta que está a su lado. Cambie el nombre de una de las dos.</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>Estos archivos no se pueden abrir desde aquí:</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>«%1» añadido a %2.</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>«%1» en %2 no es de Zendrel; se ha dejado como estaba.</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>«%1»: el nombre no es UTF-8 válido y el selector de archivos lo transmite escrito como el de otro archivo. Suelte el archivo en la ventana o cámbiele el nombre.</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>MMMM 'de' yyyy</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>El estado de salida es 2, y no se hace nada, cuando la línea de órdenes no se puede usar: una opción desconocida, --compress junto con --compress-in-place, o un argumento que no es un archivo ni una carpeta locales.</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>archivos</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[ARCHIVOS...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n imagen ya tiene este formato, y una conversión nunca sobrescribe su original. Con «Conservar ambos», se codifica de nuevo y se guarda con un nombre nuevo numerado solo si así queda más pequeña; si no, no se convierte.</numerusform>
                <numerusform>%n imágenes ya tienen este formato, y una conversión nunca sobrescribe su original. Con «Conservar ambos», cada una se codifica de nuevo y se guarda con un nombre nuevo numerado solo si así queda más pequeña; las demás no se convierten.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>No convertida: la imagen ya está en %1, y codificarla de nuevo no la haría más pequeña.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>Con «Conservar ambos», en cambio, los archivos nuevos se numeran, y una imagen codificada de nuevo en su propio formato solo se guarda si así queda más pequeña.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>Con «Conservar ambos», en cambio, los archivos nuevos se numeran.</translation>
        </message>
    </context>
</TS>
