<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>Impossibile codificare l’immagine.</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>Impossibile leggere l’immagine.</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>Impossibile leggere questo file RAW.</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Impossibile scrivere l’immagine convertita.</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>Parametri:</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Mostra la guida, comprese le opzioni specifiche di Qt.</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Mostra la guida alle opzioni della riga di comando.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>Mostra le informazioni sulla versione.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>Valore mancante dopo '%1'.</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>Opzioni:</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>Valore non previsto dopo '%1'.</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>Opzione sconosciuta '%1'.</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>Opzioni sconosciute: %1.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>Utilizzo: %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[opzioni]</translation>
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
            <translation>Controlla ora</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>Controlla aggiornamenti…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>Controlla automaticamente gli aggiornamenti</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>Cerca nuove versioni di Zendrel una volta al giorno.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>Aggiornamenti</translation>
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
            <translation>%1 di %2 completati</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>Impossibile copiare nel Cestino %1 file su %2 — il volume potrebbe non supportarlo (condivisione di rete, unità USB…). Se continui, questi file verranno sostituiti senza possibilità di ripristinarli.</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>%1 risparmiati, %2 file</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>%1 risparmiati, %2 file, %3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1, %2, da %3 a %4, più grande del %5 per cento, %6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1, %2, da %3 a %4, risparmio del %5 per cento, %6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1, già ottimale</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1, annullato</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1, compressione in corso</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1, errore: %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1, in coda</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>%n immagine convertita sostituirebbe un file già esistente.</numerusform>
                <numerusform>%n immagini convertite sostituirebbero file già esistenti.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n immagine convertita sostituirebbe un file già esistente. «Mantieni entrambi» numera invece i nuovi file.</numerusform>
                <numerusform>%n immagini convertite sostituirebbero file già esistenti. «Mantieni entrambi» numera invece i nuovi file.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n file</numerusform>
                <numerusform>%n file</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n file esiste già nella cartella di destinazione. «Mantieni entrambi» numera invece i nuovi file.</numerusform>
                <numerusform>%n file esistono già nella cartella di destinazione. «Mantieni entrambi» numera invece i nuovi file.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n file ha già una copia «-min».</numerusform>
                <numerusform>%n file hanno già una copia «-min».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n file è già nell’elenco. Comprimerlo di nuovo? Il risultato viene salvato con l’impostazione di destinazione attuale.</numerusform>
                <numerusform>%n file sono già nell’elenco. Comprimerli di nuovo? Il risultato viene salvato con l’impostazione di destinazione attuale.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n immagine ha già questo formato, e una conversione non sovrascrive mai l’originale.</numerusform>
                <numerusform>%n immagini hanno già questo formato, e una conversione non sovrascrive mai l’originale.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n immagine</numerusform>
                <numerusform>%n immagini</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aiuto</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>Fi&amp;nestra</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress e --compress-in-place si escludono a vicenda.</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 immagine</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>Esiste già una copia «-min»</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Esiste già un file con questo nome</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>Informazioni su Zendrel</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>Ringraziamenti</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Azione</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>Profilo attivo: %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>Aggiungi cartella…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>Aggiungi file (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>Prima aggiungi i file alla finestra, poi converti l’insieme.</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>Aggiungi immagini per attivare la conversione.</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>Aggiungi ai file manager</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avanzate</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>Tutti i metadati mantenuti</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>Tutta l’elaborazione resta sul tuo dispositivo.</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>Da sempre</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>Già ottimale</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aspetto</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>Si applica alle immagini rilasciate da ora in poi</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>Chiedi</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>Autore e diritti</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>Automatico — usa tutti i %1 core logici</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>Disponibile al termine del lotto</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>Realizzato con questi componenti open source:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>Annulla %1</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>Annulla questo file</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Annullato</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Cambia cartella…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>Modifica…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Scegli</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>Scegli una cartella da monitorare per le nuove immagini</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>Scegli la cartella di destinazione</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>Sottocampionamento cromatico</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>Ripulito con svgnorm (normalizza e minimizza).</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>Svuota</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>Cancella cronologia</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>Cancella cronologia…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Svuota l’elenco</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>Cancellare la cronologia dei risparmi?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>Profilo colore mantenuto</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Colori</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>I colori restano invariati</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>Comprimi</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>Comprimi file…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Comprimi e sostituisci con Zendrel</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>Comprimi i file con l’impostazione di destinazione attuale.</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>Comprimi i file sostituendo gli originali.</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Comprimi con Zendrel</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>Compressione in corso</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>Continua comunque</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>Conversione non riuscita.</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>Converti</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>Converti %n immagine</numerusform>
                <numerusform>Converti %n immagini</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>Converti (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>Converti 1 immagine</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>Converti in</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>Convertito in %1</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>La conversione in AVIF usa questa qualità (libavif).</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>Converti…</translation>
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
            <translation>Copyright mantenuto</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Impossibile aggiungere il menu di Dolphin a %1: %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Impossibile aggiungere gli script di Nautilus a %1: %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>Impossibile rimuovere %1: %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Impossibile scrivere l’immagine convertita.</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>Impossibile scrivere l’immagine.</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>Creazione e modifica, come nell’originale</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizzato</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Scuro</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>Diminuisci</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>Profilo predefinito</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Dithering</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Non mostrare più questo messaggio</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin ha già il menu per tutto il sistema.</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Menu di Dolphin aggiunto a %1.</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Menu di Dolphin rimosso da %1.</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Menu di servizio di Dolphin</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fatto</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>Non chiedere più</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>Non le vedi nel gestore di file?</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>Rilascia %n immagine da comprimere</numerusform>
                <numerusform>Rilascia %n immagini da comprimere</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>Rilascia 1 immagine da comprimere</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>Rilascia le immagini da comprimere</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>Rilascia o salva le immagini in una cartella monitorata e Zendrel le comprime automaticamente — sul dispositivo, senza caricare nulla.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplica</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>Modifica profili…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>Modifica i profili di compressione per formato</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>Sforzo</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>Codificato con libwebp. Lo sforzo (metodo) scambia tempo di codifica con un file più piccolo.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglese</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>Errore: %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>Spagnolo</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>Meno colori</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>Integrazione con il gestore di file</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>File</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>File elaborati e spazio risparmiato su questo computer.</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>Per archiviare foto</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>Per esempio, foto-min.jpg da un’elaborazione precedente, o foto.webp durante una conversione.</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>Da altri programmi</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>GB</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Generali</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>Concedi accesso</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>Concedi a Zendrel l’accesso a «%1» per salvarvi le immagini compresse.</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>Se qualcosa va storto, l’originale è ancora nel Cestino</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>Se il file di destinazione esiste già</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>File immagine o cartelle.</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Immagini</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>In una cartella…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>Presente</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>Nel menu contestuale del gestore di file · mantiene una copia o usa la destinazione predefinita</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>Nel menu contestuale del gestore di file · sovrascrive gli originali</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>Nella tua cartella</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>In «%1»</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Aumenta</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>Integrazione</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>Tra fotogrammi</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>Mantieni una copia</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>Mantieni una copia (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>Conserva una cronologia dei risparmi</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>Mantieni entrambi</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>Mantieni il copyright</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>Mantieni tutto</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>Mantieni solo il profilo colore</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>Mantieni le date originali</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>Ultimi 12 mesi</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Chiaro</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>Limita il lotto a %1 thread</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>Limita il lotto a 1 thread</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>Dati di posizione e fotocamera rimossi</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>Senza perdita</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>Senza perdita disponibile</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>La modalità senza perdita usa jpegtran — la qualità non cambia. Con perdita ricodifica con la qualità e il sottocampionamento cromatico scelti.</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>La modalità senza perdita usa pngopt (Zopfli comprime un po’ di più, ma è più lento). Con perdita quantizza la tavolozza con il quantizzatore di Zendrel.</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>Ricodifica senza perdita con ottimizzazione tra fotogrammi. Con perdita quantizza le GIF statiche e opache ai colori scelti.</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>Senza perdita · progressivo</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>Con perdita</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>Ricodifica con perdita</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>Con perdita dove serve.</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>Riduce le dimensioni dei file immagine e li converte tra formati.</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>Segui il sistema o forza chiaro/scuro</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>Metadati</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Modalità</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>Sposta prima una copia nel Cestino</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>Nomi</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Compressione delle immagini nativa per Linux. Senza perdita per impostazione predefinita, con formati moderni e profili riutilizzabili — al 100% su questo computer.</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Script di Nautilus</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Script di Nautilus aggiunti a %1.</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Script di Nautilus rimossi da %1.</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>Nuovo profilo</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>Niente cloud</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>Non viene mantenuta alcuna copia</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>Nessun gestore di file ha risposto</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>Ancora nessuna cartella monitorata.</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>Nessuna immagine</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>Nessuna immagine da comprimere trovata.</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>Nessuna immagine da convertire</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Nessun permesso per leggere questa cartella.</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>Nessun programma su questo computer lo ha aperto. L’indirizzo è:
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>Nessun file o cartella con questo nome: %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>Nessun tracciamento</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>Nessuna cartella monitorata attiva</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>Assente</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>Non monitorata</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>Non c’è niente aggiunto da Zendrel da rimuovere.</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>Ancora niente. Comprimi qualche immagine e i tuoi risparmi appariranno qui.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>Sul dispositivo</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>Sul dispositivo · nessun caricamento</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>Una volta per sessione. L’avviso indica se una copia finisce nel Cestino</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>Un solo avviso con le tre scelte, una volta per lotto</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Apri Zendrel</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>Apri un selettore di file per scegliere le immagini da comprimere</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>Apri…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>Ottimizza</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>Ottimizzato</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>Date originali</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>Originali</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>Originali mantenuti.</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>Destinazione</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>Modalità di destinazione</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Sovrascrivi</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>Sovrascrivi originali</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>Sovrascrivi direttamente gli originali</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>Sovrascrivere le immagini originali?</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>Parzialmente presente</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>In pausa</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Prestazioni</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Predefinito</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>I profili predefiniti sono di sola lettura. Duplicane uno per ottenere una copia modificabile.</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>Privacy</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>Elabora di nuovo</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>Elaborare di nuovo questi file?</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>Elaborazione…</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Profilo</translation>
        </message>
        <message>
            <source>Profile:</source>
            <extracomment>Before the name of the profile a drop will use.</extracomment>
            <translation>Profilo:</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Profili</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>Progressivo</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualità</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>Qualità %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>In coda</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Esci da Zendrel</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>Ricodificato</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>Consigliato per la pubblicazione</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>Ricomprimi con</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>Riavvia</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>Riavvia per applicare la nuova lingua</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>Rimuovi %n dall’elenco</numerusform>
                <numerusform>Rimuovi %n dall’elenco</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>Rimuovi</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>Rimuovi cartella</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>Rimuovi dall’elenco</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>Rimuovi dati di posizione e fotocamera</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Sostituisci</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>Sostituisce gli originali</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Segnala un problema</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>Richiede il riavvio</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>Ridimensionato</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>I risultati sono in più cartelle — usa «Mostra nel gestore di file» su ogni riga.</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>Fai clic destro su immagini o cartelle nel gestore di file per comprimerle senza aprire prima l’applicazione.</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>Esegui zendrel --compress o zendrel --compress-in-place con file o cartelle, oppure chiama il servizio org.zendrel.Zendrel sul bus di sessione.</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Salvato in «%1»</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>Salvato accanto a ogni originale</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>Cronologia dei risparmi</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>Impostazioni (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Impostazioni…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Mostra nel gestore di file</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>Da %1</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Salta</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>Social</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>Impossibile fare il backup di alcuni originali</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>Ferma i file in coda. I file già in scrittura potrebbero comunque essere completati.</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>Salvata solo su questo computer. Non viene caricato nulla.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Predefinita di sistema</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>Per tutto il sistema</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Il menu di Dolphin non è in %1.</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Il menu di Dolphin era già al suo posto.</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Gli script di Nautilus non sono in %1.</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Gli script di Nautilus erano già al loro posto.</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>Le azioni sono fornite con la voce desktop di Zendrel, un menu di servizio di Dolphin e uno script di Nautilus. Alcuni gestori di file le mostrano solo dopo essere stati riavviati.</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>I file si trovano in:
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>Impossibile monitorare la cartella: %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>Impossibile creare la cartella.</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>La cartella non esiste più.</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>Il percorso è un collegamento, non una cartella: i collegamenti non vengono monitorati.</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>Impossibile aprire il link</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>Il nuovo file sovrascrive quello vecchio</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>Gli originali verranno sostituiti direttamente — non viene mantenuta alcuna copia dell’immagine precedente. Per mantenere gli originali, imposta la modalità di destinazione su «Mantieni una copia (-min)».</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>Gli originali verranno sostituiti direttamente. Zendrel proverà prima a spostare una copia di ogni originale nel Cestino; se una copia non può essere creata, verrai avvisato prima che qualcosa venga sovrascritto.</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>La cartella di destinazione non è disponibile.</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>La cartella di destinazione non è disponibile. Viene invece salvata una copia accanto a ogni originale.</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>La cartella di destinazione «%1» non è disponibile.</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>Il file delle impostazioni era danneggiato, quindi Zendrel è stato avviato con le impostazioni predefinite. Il file danneggiato è stato conservato come «%1».</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>È stato raggiunto il limite di sistema delle cartelle monitorate (fs.inotify.max_user_watches).</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>Non c’è una cartella Inizio a cui aggiungerle.</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>Verranno eliminati i totali di tutti i mesi. Le tue immagini non vengono toccate.</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>Questo mese</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>Quest’anno</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>Limite di thread</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>Troppi programmi stanno monitorando cartelle (fs.inotify.max_user_instances).</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>Strumento: %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>Variazione totale</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>Il totale è cresciuto del %1 per cento, %2. %3 di %4 completati.</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>Risparmio totale</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>Risparmio totale del %1 per cento, %2. %3 di %4 completati.</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>Avvisa prima del primo lotto</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>Monitora</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>Cartelle monitorate</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>Le cartelle monitorate mantengono sempre entrambi: lavorano senza supervisione e non sostituiscono mai.</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>Cartelle monitorate…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>Cartelle monitorate</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>In monitoraggio</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>%1 cartelle monitorate</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>%1 monitorate · %2 in elaborazione…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>1 cartella monitorata</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>Web leggero</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Sito web</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>Quando si sovrascrivono gli originali</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>Quando la destinazione è «Sovrascrivi originali».</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>Al rilascio</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>Dove salvare</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>Con una copia nel Cestino</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>Le tue immagini, più leggere. Senza sforzo.</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>Impossibile leggere le impostazioni</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Finestra di Zendrel</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Sforzo massimo Zopfli</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>tutti i metadati</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>già minimo</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>sempre attivo</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>solo colore</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>copyright mantenuto</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>date</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>solo con perdita</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>senza GPS</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>o scegli i file…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>impostazioni per formato</translation>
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
            <translation>risparmiati</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>sconosciuto</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>Conversione nello stesso formato</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n immagine ha già questo formato, e una conversione non sovrascrive mai l’originale. «Mantieni entrambi» salva l’immagine convertita con un nuovo nome numerato.</numerusform>
                <numerusform>%n immagini hanno già questo formato, e una conversione non sovrascrive mai l’originale. «Mantieni entrambi» salva ogni immagine convertita con un nuovo nome numerato.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>Uscire (Ctrl+Q, o il segnale TERM, INT o HUP) annulla il lavoro in corso e lo attende fino a cinque secondi; un secondo segnale termina subito l’attesa. Il codice di uscita è 1 se alla fine dell’attesa c’era ancora lavoro in corso, qualunque cosa l’abbia terminata, o se --compress o --compress-in-place non ha trovato immagini; altrimenti 0.</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>Non è un file di questo computer: %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>Questa cartella non può essere scelta da qui:</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>«%1»: il nome non è UTF-8 valido, e il selettore di cartelle lo passa scritto come quello di un’altra cartella accanto. Rinomina una delle due.</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>Questi file non possono essere aperti da qui:</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>«%1» aggiunto a %2.</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>«%1» in %2 non è di Zendrel; è stato lasciato com’era.</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>«%1»: il nome non è UTF-8 valido e il selettore di file lo trasmette scritto come quello di un altro file. Rilascia invece il file sulla finestra, oppure rinominalo.</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>MMMM yyyy</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>Il codice di uscita è 2, e non viene fatto nulla, quando la riga di comando non è utilizzabile: un’opzione sconosciuta, --compress insieme a --compress-in-place, o un argomento che non è un file né una cartella locale.</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>file</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[FILE...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n immagine ha già questo formato, e una conversione non sovrascrive mai l’originale. «Mantieni entrambi» la codifica di nuovo e la salva con un nuovo nome numerato solo se così diventa più piccola; altrimenti non viene convertita.</numerusform>
                <numerusform>%n immagini hanno già questo formato, e una conversione non sovrascrive mai l’originale. «Mantieni entrambi» codifica di nuovo ciascuna e la salva con un nuovo nome numerato solo se così diventa più piccola; le altre non vengono convertite.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>Non convertita: l’immagine è già in formato %1, e codificarla di nuovo non la renderebbe più piccola.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>«Mantieni entrambi» numera invece i nuovi file, e salva un’immagine codificata di nuovo nel suo stesso formato solo se così diventa più piccola.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>«Mantieni entrambi» numera invece i nuovi file.</translation>
        </message>
    </context>
</TS>
