<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>Impossible d’encoder l’image.</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>Impossible de lire l’image.</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>Impossible de lire ce fichier RAW.</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Impossible d’écrire l’image convertie.</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>Arguments :</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Afficher l’aide, options propres à Qt comprises.</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>Afficher les informations de version.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>Valeur manquante après "%1".</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>Options :</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>Valeur inattendue après "%1".</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>Option inconnue "%1".</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>Options inconnues : %1.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>Utilisation : %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[options]</translation>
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
            <translation>Maj</translation>
        </message>
    </context>
    <context>
        <name>Vezeru</name>
        <message>
            <source>Check Now</source>
            <extracomment>Button that checks for a new version now</extracomment>
            <translation>Vérifier maintenant</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>Rechercher des mises à jour…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>Rechercher automatiquement les mises à jour</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>Recherche les nouvelles versions de Zendrel une fois par jour.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>Mises à jour</translation>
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
            <translation>%1 (copie)</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>%1 sur %2 terminés</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>%1 fichiers sur %2 n’ont pas pu être copiés dans la Corbeille — le volume ne le permet peut-être pas (partage réseau, clé USB…). Si vous continuez, ces fichiers seront remplacés sans aucun moyen de les restaurer.</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>%1 économisés, %2 fichier(s)</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>%1 économisés, %2 fichier(s), %3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1, %2, de %3 à %4, %5 pour cent plus grand, %6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1, %2, de %3 à %4, gain de %5 pour cent, %6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1, déjà optimal</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1, annulé</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1, compression en cours</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1, erreur : %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1, en attente</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>%n image convertie remplacerait un fichier existant.</numerusform>
                <numerusform>%n images converties remplaceraient des fichiers existants.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n image convertie remplacerait un fichier existant. « Conserver les deux » numérote plutôt les nouveaux fichiers.</numerusform>
                <numerusform>%n images converties remplaceraient des fichiers existants. « Conserver les deux » numérote plutôt les nouveaux fichiers.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n fichier</numerusform>
                <numerusform>%n fichiers</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n fichier existe déjà dans le dossier de sortie. « Conserver les deux » numérote plutôt les nouveaux fichiers.</numerusform>
                <numerusform>%n fichiers existent déjà dans le dossier de sortie. « Conserver les deux » numérote plutôt les nouveaux fichiers.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n fichier a déjà une copie « -min ».</numerusform>
                <numerusform>%n fichiers ont déjà une copie « -min ».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n fichier est déjà dans la liste. Le compresser à nouveau ? Le résultat est enregistré selon votre réglage de sortie actuel.</numerusform>
                <numerusform>%n fichiers sont déjà dans la liste. Les compresser à nouveau ? Le résultat est enregistré selon votre réglage de sortie actuel.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n image a déjà ce format, et une conversion n’écrase jamais son original.</numerusform>
                <numerusform>%n images ont déjà ce format, et une conversion n’écrase jamais son original.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n image</numerusform>
                <numerusform>%n images</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>Fe&amp;nêtre</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress et --compress-in-place s’excluent mutuellement.</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 image</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>Une copie « -min » existe déjà</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Un fichier portant ce nom existe déjà</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>À propos de Zendrel</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>Remerciements</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Action</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>Profil actif : %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>Ajouter un dossier…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>Ajouter des fichiers (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>Ajoutez d’abord des fichiers à la fenêtre, puis convertissez l’ensemble.</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>Ajoutez des images pour activer la conversion.</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>Ajouter aux gestionnaires de fichiers</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avancé</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>Toutes les métadonnées conservées</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>Tout le traitement reste sur votre appareil.</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>Depuis toujours</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>Déjà optimal</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apparence</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>S’applique aux prochaines images déposées</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>Demander</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>Auteur et droits</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>Automatique — utilise les %1 cœurs logiques</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>Disponible à la fin du lot</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>Conçu avec ces composants open source :</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>Annuler %1</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>Annuler ce fichier</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Annulé</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Changer de dossier…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>Modifier…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Choisir</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>Choisissez un dossier à surveiller pour les nouvelles images</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>Choisissez le dossier de sortie</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>Sous-échantillonnage chroma</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>Nettoyé avec svgnorm (normalise et minifie).</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>Vider</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>Effacer l’historique</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>Effacer l’historique…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Vider la liste</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>Effacer l’historique des gains ?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>Profil de couleur conservé</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Couleurs</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>Les couleurs restent identiques</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>Compresser</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>Compresser des fichiers…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Compresser sur place avec Zendrel</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>Compresser les fichiers avec le réglage de sortie actuel.</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>Compresser les fichiers en remplaçant les originaux.</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Compresser avec Zendrel</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>Compression en cours</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>Continuer quand même</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>La conversion a échoué.</translation>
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
                <numerusform>Convertir %n image</numerusform>
                <numerusform>Convertir %n images</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>Convertir (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>Convertir 1 image</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>Convertir en</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>Converti en %1</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>La conversion en AVIF utilise cette qualité (libavif).</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>Convertir…</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copie</translation>
        </message>
        <message>
            <source>Copy -min</source>
            <translation>Copie -min</translation>
        </message>
        <message>
            <source>Copy with -min</source>
            <translation>Copie avec -min</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>Copyright conservé</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Impossible d’ajouter le menu Dolphin à %1 : %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Impossible d’ajouter les scripts Nautilus à %1 : %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>Impossible de retirer %1 : %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Impossible d’écrire l’image convertie.</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>Impossible d’écrire l’image.</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>Création et modification, comme dans l’original</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>Diminuer</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>Profil par défaut</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Tramage</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Ne plus afficher ce message</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin dispose déjà du menu pour tout le système.</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Menu Dolphin ajouté à %1.</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Menu Dolphin retiré de %1.</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Menu de service Dolphin</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>Ne plus demander</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>Vous ne les voyez pas dans votre gestionnaire de fichiers ?</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>Déposez %n image à compresser</numerusform>
                <numerusform>Déposez %n images à compresser</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>Déposez 1 image à compresser</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>Déposez des images à compresser</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>Déposez ou enregistrez des images dans un dossier surveillé et Zendrel les compresse automatiquement — sur l’appareil, rien n’est envoyé.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>Modifier les profils…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>Modifier les profils de compression par format</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>Effort</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>Encodé avec libwebp. L’effort (méthode) échange du temps d’encodage contre un fichier plus petit.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Anglais</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>Erreur : %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>Espagnol</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>Moins de couleurs</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>Intégration au gestionnaire de fichiers</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>Fichiers</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>Fichiers traités et espace gagné sur cet ordinateur.</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>Pour archiver des photos</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>Par exemple, photo-min.jpg d’un traitement précédent, ou photo.webp lors d’une conversion.</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>Depuis d’autres programmes</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>Go</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>Autoriser l’accès</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>Autorisez Zendrel à accéder à « %1 » pour qu’il puisse y enregistrer les images compressées.</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>En cas de problème, l’original reste dans la Corbeille</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>Si le fichier de sortie existe déjà</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>Fichiers image ou dossiers.</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>Dans un dossier…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>En place</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>Dans le menu contextuel du gestionnaire de fichiers · conserve une copie ou utilise votre sortie par défaut</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>Dans le menu contextuel du gestionnaire de fichiers · écrase les originaux</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>Dans votre dossier</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>Dans « %1 »</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Augmenter</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>Intégration</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>Inter-images</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>Ko</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>Conserver une copie</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>Conserver une copie (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>Conserver un historique des gains</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>Conserver les deux</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>Conserver le copyright</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>Tout conserver</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>Ne conserver que le profil de couleur</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>Conserver les dates d’origine</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>12 derniers mois</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>Limiter le lot à %1 threads</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>Limiter le lot à 1 thread</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>Données de localisation et d’appareil photo supprimées</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>Sans perte</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>Sans perte possible</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>Le mode sans perte utilise jpegtran — la qualité ne change pas. Le mode avec perte réencode avec la qualité et le sous-échantillonnage chroma choisis.</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>Le mode sans perte utilise pngopt (Zopfli gagne un peu plus, mais plus lentement). Le mode avec perte quantifie la palette avec le quantificateur propre à Zendrel.</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>Réencodage sans perte avec optimisation inter-images. Le mode avec perte quantifie les GIF fixes et opaques au nombre de couleurs choisi.</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>Sans perte · progressif</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>Avec perte</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>Réencodage avec perte</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>Avec perte si nécessaire.</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>Mo</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>Réduit la taille des fichiers image et les convertit d’un format à l’autre.</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>Suivre le système ou forcer clair/sombre</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>Métadonnées</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>Déplacer d’abord une copie dans la Corbeille</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>Nommage</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Compression d’images native pour Linux. Sans perte par défaut, avec des formats modernes et des profils réutilisables — 100 % sur cet ordinateur.</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Scripts Nautilus</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Scripts Nautilus ajoutés à %1.</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Scripts Nautilus retirés de %1.</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>Nouveau profil</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>Sans cloud</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>Aucune copie n’est conservée</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>Aucun gestionnaire de fichiers n’a répondu</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>Aucun dossier surveillé pour l’instant.</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>Aucune image</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>Aucune image à compresser n’a été trouvée.</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>Aucune image à convertir</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Pas d’autorisation pour lire ce dossier.</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>Aucun programme de cet ordinateur ne l’a ouvert. L’adresse est :
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>Aucun fichier ni dossier de ce nom : %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>Sans pistage</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>Aucun dossier surveillé activé</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>Absent</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>Non surveillé</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>Rien de ce que Zendrel a ajouté n’est là à retirer.</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>Rien pour l’instant. Compressez des images et vos gains apparaîtront ici.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>Sur l’appareil</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>Sur l’appareil · rien n’est envoyé</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>Une fois par session. L’avertissement indique si une copie va dans la Corbeille</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>Un seul avertissement avec les trois choix, une fois par lot</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Ouvrir Zendrel</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>Ouvrir un sélecteur de fichiers pour choisir les images à compresser</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>Ouvrir…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>Optimiser</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>Optimisé</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>Dates d’origine</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>Originaux</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>Originaux conservés.</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>Sortie</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>Mode de sortie</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Écraser</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>Écraser les originaux</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>Écraser les originaux sur place</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>Écraser les images originales ?</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>Partiellement en place</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>En pause</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Performances</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Prédéfini</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>Les profils prédéfinis sont en lecture seule. Dupliquez-en un pour obtenir une copie modifiable.</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>Confidentialité</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>Traiter à nouveau</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>Traiter à nouveau ces fichiers ?</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>Traitement…</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Profil</translation>
        </message>
        <message>
            <source>Profile:</source>
            <extracomment>Before the name of the profile a drop will use.</extracomment>
            <translation>Profil :</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>Profils</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>Progressif</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualité</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>Qualité %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>En attente</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Quitter Zendrel</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>Réencodé</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>Recommandé pour la publication</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>Recompresser avec</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>Relancer</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>Relancez pour appliquer la nouvelle langue</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>Retirer %n de la liste</numerusform>
                <numerusform>Retirer %n de la liste</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>Retirer le dossier</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>Retirer de la liste</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>Supprimer les données de localisation et d’appareil photo</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>Remplace les originaux</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Signaler un problème</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>Prend effet après une relance</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>Redimensionné</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>Les résultats sont dans plusieurs dossiers — utilisez « Afficher dans le gestionnaire de fichiers » sur chaque ligne.</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>Faites un clic droit sur des images ou des dossiers dans votre gestionnaire de fichiers pour les compresser sans ouvrir l’application au préalable.</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>Exécutez zendrel --compress ou zendrel --compress-in-place avec des fichiers ou des dossiers, ou appelez le service org.zendrel.Zendrel sur le bus de session.</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Enregistré dans « %1 »</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>Enregistré à côté de chaque original</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>Historique des gains</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>Paramètres (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Paramètres…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Afficher dans le gestionnaire de fichiers</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>Depuis %1</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>Réseaux sociaux</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>Certains originaux n’ont pas pu être sauvegardés</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>Arrête les fichiers en attente. Les fichiers en cours d’écriture peuvent encore se terminer.</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>Stocké uniquement sur cet ordinateur. Rien n’est envoyé.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Langue du système</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>Pour tout le système</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Le menu Dolphin ne se trouve pas à %1.</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Le menu Dolphin était déjà en place.</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Les scripts Nautilus ne se trouvent pas dans %1.</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Les scripts Nautilus étaient déjà en place.</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>Les actions sont fournies par l’entrée de bureau de Zendrel, un menu de service Dolphin et un script Nautilus. Certains gestionnaires de fichiers ne les affichent qu’après avoir été redémarrés.</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>Les fichiers se trouvent dans :
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>Le dossier ne peut pas être surveillé : %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>Le dossier n’a pas pu être créé.</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Le dossier n’existe plus.</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>Le chemin est un lien, pas un dossier : les liens ne sont pas surveillés.</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>Impossible d’ouvrir le lien</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>Le nouveau fichier écrase l’ancien</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>Les originaux seront remplacés sur place — aucune copie de l’image précédente n’est conservée. Pour conserver les originaux, passez le mode de sortie à « Conserver une copie (-min) ».</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>Les originaux seront remplacés sur place. Zendrel essaiera d’abord de déplacer une copie de chaque original dans la Corbeille ; si une copie ne peut pas être faite, vous serez prévenu avant que quoi que ce soit ne soit écrasé.</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>Le dossier de sortie n’est pas disponible.</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>Le dossier de sortie n’est pas disponible. Une copie est enregistrée à côté de chaque original à la place.</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Le dossier de sortie « %1 » n’est pas disponible.</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>Le fichier des paramètres était endommagé, Zendrel a donc démarré avec ses paramètres par défaut. Le fichier endommagé a été conservé sous le nom « %1 ».</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>La limite du système pour les dossiers surveillés est atteinte (fs.inotify.max_user_watches).</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Thème</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>Il n’y a pas de dossier personnel où les ajouter.</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>Les totaux de tous les mois seront supprimés. Vos images ne sont pas touchées.</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>Ce mois-ci</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>Cette année</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>Limite de threads</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>Trop de programmes surveillent des dossiers (fs.inotify.max_user_instances).</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>Outil : %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>Variation totale</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>Le total a augmenté de %1 pour cent, %2. %3 sur %4 terminés.</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>Gain total</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>Gain total de %1 pour cent, %2. %3 sur %4 terminés.</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>Avertir avant le premier lot</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>Surveiller</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>Dossiers surveillés</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>Les dossiers surveillés conservent toujours les deux : ils fonctionnent en autonomie et ne remplacent jamais rien.</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>Dossiers surveillés…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>Dossiers surveillés</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>En surveillance</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>%1 dossiers surveillés</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>%1 surveillés · %2 en traitement…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>1 dossier surveillé</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>Web léger</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Site web</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>En cas d’écrasement des originaux</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>Lorsque la sortie est « Écraser les originaux ».</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>Lors d’un dépôt</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>Où enregistrer</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>Avec une copie dans la Corbeille</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>Vos images, plus légères. Sans effort.</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>Vos paramètres n’ont pas pu être lus</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Fenêtre de Zendrel</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Effort maximal Zopfli</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>toutes les métadonnées</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>déjà minimal</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>toujours actif</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>couleur seule</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>copyright conservé</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>dates</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>avec perte uniquement</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>sans GPS</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>ou choisissez des fichiers…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>réglages par format</translation>
        </message>
        <message>
            <source>photo-min.jpg → photo-min1.jpg, photo-min2.jpg…</source>
            <translation>photo-min.jpg → photo-min1.jpg, photo-min2.jpg…</translation>
        </message>
        <message>
            <source>photo.jpg → photo-min.jpg</source>
            <translation>photo.jpg → photo-min.jpg</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>économisés</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>inconnue</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>Conversion vers le même format</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n image a déjà ce format, et une conversion n’écrase jamais son original. « Conserver les deux » enregistre l’image convertie sous un nouveau nom numéroté.</numerusform>
                <numerusform>%n images ont déjà ce format, et une conversion n’écrase jamais son original. « Conserver les deux » enregistre chaque image convertie sous un nouveau nom numéroté.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>Quitter (Ctrl+Q, ou le signal TERM, INT ou HUP) annule le travail en cours et l’attend jusqu’à cinq secondes ; un second signal met fin à l’attente aussitôt. Le code de sortie est 1 si du travail était encore en cours à la fin de l’attente, quelle qu’en soit la cause, ou si --compress ou --compress-in-place n’a trouvé aucune image ; sinon 0.</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>Ce n’est pas un fichier de cet ordinateur : %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>Ce dossier ne peut pas être choisi d’ici :</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>« %1 » : le nom n’est pas de l’UTF-8 valide, et le sélecteur de dossiers le transmet écrit comme celui d’un autre dossier à côté. Renommez l’un des deux.</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>Ces fichiers ne peuvent pas être ouverts d’ici :</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>« %1 » ajouté à %2.</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>« %1 » dans %2 n’appartient pas à Zendrel ; il a été laissé tel quel.</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>« %1 » : le nom n’est pas de l’UTF-8 valide, et le sélecteur de fichiers le transmet écrit comme celui d’un autre fichier. Déposez plutôt le fichier sur la fenêtre, ou renommez-le.</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>MMMM yyyy</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>Le code de sortie est 2, et rien n’est fait, quand la ligne de commande est inutilisable : une option inconnue, --compress avec --compress-in-place, ou un argument qui n’est ni un fichier ni un dossier local.</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>fichiers</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[FICHIERS...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n image a déjà ce format, et une conversion n’écrase jamais son original. « Conserver les deux » l’encode à nouveau et ne l’enregistre sous un nouveau nom numéroté que si elle devient plus petite ; sinon, elle n’est pas convertie.</numerusform>
                <numerusform>%n images ont déjà ce format, et une conversion n’écrase jamais son original. « Conserver les deux » encode à nouveau chacune et ne l’enregistre sous un nouveau nom numéroté que si elle devient plus petite ; les autres ne sont pas converties.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>Non convertie : l’image est déjà en %1, et l’encoder à nouveau ne la rendrait pas plus petite.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>« Conserver les deux » numérote plutôt les nouveaux fichiers, et n’enregistre une image encodée à nouveau dans son propre format que si elle devient plus petite.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>« Conserver les deux » numérote plutôt les nouveaux fichiers.</translation>
        </message>
    </context>
</TS>
