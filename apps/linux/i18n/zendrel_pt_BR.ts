<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>Não foi possível codificar a imagem.</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>Não foi possível ler a imagem.</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>Não foi possível ler este arquivo RAW.</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Não foi possível gravar a imagem convertida.</translation>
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
            <translation>Mostra a ajuda com inclusão das opções específicas do Qt.</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Mostra a ajuda nas opções da linha de comando.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>Mostra informações sobre a versão.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>Faltando valor após '%1'.</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>Opções:</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>Valor inesperado após '%1'.</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>Opção desconhecida '%1'.</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>Opções desconhecidas: %1.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>Uso: %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[opções]</translation>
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
            <translation>Verificar agora</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>Verificar atualizações…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>Verificar atualizações automaticamente</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>Procura novas versões do Zendrel uma vez por dia.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>Atualizações</translation>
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
            <translation>%1 (cópia)</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>%1 de %2 concluídos</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>Não foi possível copiar %1 de %2 arquivos para a Lixeira — o volume pode não ter suporte a isso (compartilhamento de rede, pen drive…). Se você continuar, esses arquivos serão substituídos sem possibilidade de restauração.</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>%1 economizados, %2 arquivo(s)</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>%1 economizados, %2 arquivo(s), %3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1, %2, de %3 para %4, %5 por cento maior, %6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1, %2, de %3 para %4, economia de %5 por cento, %6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1, já otimizado</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1, cancelado</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1, comprimindo</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1, erro: %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1, na fila</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>%n imagem convertida substituiria um arquivo existente.</numerusform>
                <numerusform>%n imagens convertidas substituiriam arquivos existentes.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n imagem convertida substituiria um arquivo existente. Com “Manter ambos”, os novos arquivos são numerados.</numerusform>
                <numerusform>%n imagens convertidas substituiriam arquivos existentes. Com “Manter ambos”, os novos arquivos são numerados.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n arquivo</numerusform>
                <numerusform>%n arquivos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n arquivo já existe na pasta de saída. Com “Manter ambos”, os novos arquivos são numerados.</numerusform>
                <numerusform>%n arquivos já existem na pasta de saída. Com “Manter ambos”, os novos arquivos são numerados.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n arquivo já tem uma cópia “-min”.</numerusform>
                <numerusform>%n arquivos já têm uma cópia “-min”.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n arquivo já está na lista. Comprimir de novo? O resultado é salvo com a configuração de saída atual.</numerusform>
                <numerusform>%n arquivos já estão na lista. Comprimir de novo? O resultado é salvo com a configuração de saída atual.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n imagem já está neste formato, e uma conversão nunca grava sobre o original.</numerusform>
                <numerusform>%n imagens já estão neste formato, e uma conversão nunca grava sobre o original.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n imagem</numerusform>
                <numerusform>%n imagens</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Arquivo</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;juda</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Janela</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress e --compress-in-place são mutuamente exclusivas.</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 imagem</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>Já existe uma cópia “-min”</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Já existe um arquivo com esse nome</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>Sobre o Zendrel</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>Agradecimentos</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Ação</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>Perfil ativo: %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>Adicionar pasta…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>Adicionar arquivos (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>Primeiro adicione arquivos à janela e depois converta o conjunto.</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>Adicione imagens para ativar a conversão.</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>Adicionar aos gerenciadores de arquivos</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avançado</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>Todos os metadados mantidos</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>Todo o processamento acontece no seu dispositivo.</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>Desde sempre</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>Já otimizado</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aparência</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>Vale para as próximas imagens soltas</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>Perguntar</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>Autor e direitos</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>Automático — usa todos os %1 núcleos lógicos</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>Disponível quando o lote terminar</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>Feito com estes componentes de código aberto:</translation>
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
            <translation>Cancelar este arquivo</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Cancelado</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Alterar pasta…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>Alterar…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Escolher</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>Escolha uma pasta para monitorar novas imagens</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>Escolha a pasta de saída</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>Subamostragem de croma</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>Limpo com svgnorm (normaliza e minifica).</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>Limpar histórico</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>Limpar histórico…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Limpar a lista</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>Limpar o histórico de economia?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>Perfil de cor mantido</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Cores</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>As cores não mudam</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>Comprimir</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>Comprimir arquivos…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Comprimir e sobrescrever com o Zendrel</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>Comprimir os arquivos com a configuração de saída atual.</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>Comprimir os arquivos, substituindo os originais.</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Comprimir com o Zendrel</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>Comprimindo</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>Continuar mesmo assim</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>Falha na conversão.</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>Converter</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>Converter %n imagem</numerusform>
                <numerusform>Converter %n imagens</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>Converter (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>Converter 1 imagem</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>Converter para</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>Convertido para %1</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>A conversão para AVIF usa esta qualidade (libavif).</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>Converter…</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Cópia</translation>
        </message>
        <message>
            <source>Copy -min</source>
            <translation>Cópia -min</translation>
        </message>
        <message>
            <source>Copy with -min</source>
            <translation>Cópia com -min</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>Copyright mantido</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Não foi possível adicionar o menu do Dolphin a %1: %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Não foi possível adicionar os scripts do Nautilus a %1: %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>Não foi possível remover %1: %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Não foi possível gravar a imagem convertida.</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>Não foi possível gravar a imagem.</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>Criação e modificação, como no original</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Escuro</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>Diminuir</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>Perfil padrão</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Pontilhamento</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Não mostrar esta mensagem novamente</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>O Dolphin já tem o menu instalado para todo o sistema.</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Menu do Dolphin adicionado a %1.</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Menu do Dolphin removido de %1.</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Menu de serviço do Dolphin</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>Não perguntar novamente</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>Não aparecem no seu gerenciador de arquivos?</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>Solte %n imagem para comprimir</numerusform>
                <numerusform>Solte %n imagens para comprimir</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>Solte 1 imagem para comprimir</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>Solte imagens para comprimir</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>Solte ou salve imagens em uma pasta monitorada e o Zendrel as comprime automaticamente — no dispositivo, sem enviar nada.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>Editar perfis…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>Editar os perfis de compressão por formato</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>Esforço</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>Codificado com libwebp. O esforço (método) troca tempo de codificação por um arquivo menor.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglês</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>Erro: %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>Espanhol</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>Menos cores</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>Integração com o gerenciador de arquivos</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>Arquivos</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>Arquivos processados e espaço economizado neste computador.</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>Para arquivar fotos</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>Por exemplo, foto-min.jpg de uma execução anterior, ou foto.webp ao converter.</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>A partir de outros programas</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>GB</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Geral</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>Conceder acesso</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>Conceda ao Zendrel acesso a “%1” para que ele possa salvar as imagens comprimidas lá.</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>Se algo der errado, o original continua na Lixeira</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>Se o arquivo de saída já existir</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>Arquivos de imagem ou pastas.</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Imagens</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>Em uma pasta…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>No lugar</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>No menu de contexto do gerenciador de arquivos · mantém uma cópia ou usa sua saída padrão</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>No menu de contexto do gerenciador de arquivos · sobrescreve os originais</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>Na sua pasta</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>Em “%1”</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Aumentar</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>Integração</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>Entre quadros</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>Manter uma cópia</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>Manter uma cópia (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>Manter um histórico de economia</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>Manter ambos</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>Manter copyright</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>Manter tudo</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>Manter só o perfil de cor</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>Manter as datas originais</translation>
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
            <translation>Limitar o lote a %1 threads</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>Limitar o lote a 1 thread</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>Dados de localização e câmera removidos</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>Sem perdas</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>Sem perdas disponível</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>O modo sem perdas usa o jpegtran — sem alterar a qualidade. O modo com perdas recodifica com a qualidade e a subamostragem de croma escolhidas.</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>O modo sem perdas usa o pngopt (o Zopfli comprime um pouco mais, porém é mais lento). O modo com perdas quantiza a paleta com o quantizador próprio do Zendrel.</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>Recodificação sem perdas com otimização entre quadros. O modo com perdas quantiza GIFs estáticos e opacos para as cores escolhidas.</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>Sem perdas · progressivo</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>Com perdas</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>Recodificação com perdas</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>Com perdas quando necessário.</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>Deixa os arquivos de imagem menores e os converte entre formatos.</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>Seguir o sistema ou forçar claro/escuro</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>Metadados</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Modo</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>Mover antes uma cópia para a Lixeira</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>Nomes</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Compressão de imagens nativa para Linux. Sem perdas por padrão, com formatos modernos e perfis reutilizáveis — 100% neste computador.</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Scripts do Nautilus</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Scripts do Nautilus adicionados a %1.</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Scripts do Nautilus removidos de %1.</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>Novo perfil</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>Sem nuvem</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>Nenhuma cópia é mantida</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>Nenhum gerenciador de arquivos respondeu</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>Nenhuma pasta monitorada ainda.</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>Nenhuma imagem</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>Nenhuma imagem encontrada para comprimir.</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>Nenhuma imagem para converter</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Sem permissão para ler esta pasta.</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>Nenhum programa deste computador o abriu. O endereço é:
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>Arquivo ou pasta inexistente: %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>Sem rastreamento</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>Nenhuma pasta monitorada ativada</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>Ausente</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>Não monitorada</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>Não há nada adicionado pelo Zendrel para remover.</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>Nada ainda. Comprima algumas imagens e sua economia aparecerá aqui.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>No dispositivo</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>No dispositivo · nada é enviado</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>Uma vez por sessão. O aviso informa se uma cópia vai para a Lixeira</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>Um único aviso com as três opções, uma vez por lote</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Abrir o Zendrel</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>Abrir um seletor de arquivos para escolher imagens para comprimir</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>Abrir…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>Otimizar</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>Otimizado</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>Datas originais</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>Originais</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>Originais mantidos.</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>Saída</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>Modo de saída</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Sobrescrever</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>Sobrescrever originais</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>Sobrescrever os originais diretamente</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>Sobrescrever as imagens originais?</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>Parcialmente no lugar</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>Pausada</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Desempenho</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Predefinido</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>Os perfis predefinidos são somente leitura. Duplique um para obter uma cópia editável.</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>Privacidade</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>Processar de novo</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>Processar estes arquivos de novo?</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>Processando…</translation>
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
            <translation>Perfis</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>Progressivo</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualidade</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>Qualidade %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>Na fila</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Sair do Zendrel</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>Recodificado</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>Recomendado para publicação</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>Recomprimir com</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>Reinicie para aplicar o novo idioma</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>Remover %n da lista</numerusform>
                <numerusform>Remover %n da lista</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>Remover pasta</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>Remover da lista</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>Remover dados de localização e câmera</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>Substitui os originais</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Relatar um problema</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>Requer reinicialização para ser aplicado</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>Redimensionado</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>Os resultados estão em várias pastas — use “Mostrar no gerenciador de arquivos” em cada linha.</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>Clique com o botão direito em imagens ou pastas no seu gerenciador de arquivos para comprimi-las sem precisar abrir o aplicativo.</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>Execute zendrel --compress ou zendrel --compress-in-place com arquivos ou pastas, ou chame o serviço org.zendrel.Zendrel no barramento de sessão.</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>Salvo em “%1”</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>Salvo ao lado de cada original</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>Histórico de economia</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>Configurações (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Configurações…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Mostrar no gerenciador de arquivos</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>Desde %1</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Pular</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>Redes sociais</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>Não foi possível fazer backup de alguns originais</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>Interrompe os arquivos na fila. Arquivos que já estão sendo gravados ainda podem terminar.</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>Armazenado apenas neste computador. Nada é enviado.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Padrão do sistema</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>Para todo o sistema</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>O menu do Dolphin não está em %1.</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>O menu do Dolphin já estava no lugar.</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Os scripts do Nautilus não estão em %1.</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Os scripts do Nautilus já estavam no lugar.</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>As ações são instaladas com o atalho de desktop do Zendrel, um menu de serviço do Dolphin e um script do Nautilus. Alguns gerenciadores de arquivos só as mostram depois de reiniciados.</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>Os arquivos estão em:
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>Não é possível monitorar a pasta: %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>Não foi possível criar a pasta.</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>A pasta não existe mais.</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>O caminho é um link, não uma pasta: links não são monitorados.</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>Não foi possível abrir o link</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>O novo arquivo sobrescreve o antigo</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>Os originais serão substituídos diretamente — nenhuma cópia da imagem anterior é mantida. Para manter os originais, mude o modo de saída para “Manter uma cópia (-min)”.</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>Os originais serão substituídos diretamente. O Zendrel vai tentar antes mover uma cópia de cada original para a Lixeira; se alguma cópia não puder ser feita, você será avisado antes que qualquer coisa seja sobrescrita.</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>A pasta de saída não está disponível.</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>A pasta de saída não está disponível. Em vez disso, uma cópia será salva ao lado de cada original.</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>A pasta de saída “%1” não está disponível.</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>O arquivo de configurações estava danificado, então o Zendrel foi iniciado com as configurações padrão. O arquivo danificado foi mantido como “%1”.</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>O limite do sistema de pastas monitoradas foi atingido (fs.inotify.max_user_watches).</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>Não há uma pasta pessoal onde adicioná-las.</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>Isso apaga os totais de todos os meses. Suas imagens não são afetadas.</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>Este mês</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>Este ano</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>Limite de threads</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>Há programas demais monitorando pastas (fs.inotify.max_user_instances).</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>Ferramenta: %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>Variação total</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>O total aumentou %1 por cento, %2. %3 de %4 concluídos.</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>Total economizado</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>Total economizado: %1 por cento, %2. %3 de %4 concluídos.</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>Avisar antes do primeiro lote</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>Monitorar</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>Pastas monitoradas</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>As pastas monitoradas sempre mantêm ambos: elas funcionam sem supervisão e nunca substituem.</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>Pastas monitoradas…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>Pastas monitoradas</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>Monitorando</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>Monitorando %1 pastas</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>Monitorando %1 · processando %2…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>Monitorando 1 pasta</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>Web leve</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>Ao sobrescrever os originais</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>Quando a saída é “Sobrescrever originais”.</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>Ao soltar</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>Onde salvar</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>Com uma cópia na Lixeira</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>Suas imagens, mais leves. Sem esforço.</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>Não foi possível ler suas configurações</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Janela do Zendrel</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Esforço máximo do Zopfli</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>todos os metadados</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>já no mínimo</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>sempre ativo</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>só cor</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>com copyright</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>datas</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>só com perdas</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>sem GPS</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>ou escolha arquivos…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>configurações por formato</translation>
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
            <translation>economizados</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>desconhecido</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>Conversão para o mesmo formato</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n imagem já está neste formato, e uma conversão nunca grava sobre o original. Com “Manter ambos”, a imagem convertida é salva com um novo nome numerado.</numerusform>
                <numerusform>%n imagens já estão neste formato, e uma conversão nunca grava sobre o original. Com “Manter ambos”, cada imagem convertida é salva com um novo nome numerado.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>Sair (Ctrl+Q, ou o sinal TERM, INT ou HUP) cancela o trabalho em andamento e espera por ele até cinco segundos; um segundo sinal encerra a espera na hora. O status de saída é 1 quando ainda havia trabalho em andamento ao fim da espera, seja qual for o motivo, ou quando --compress ou --compress-in-place não encontrou imagens; caso contrário, 0.</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>Não é um arquivo deste computador: %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>Esta pasta não pode ser escolhida daqui:</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>“%1”: o nome não é UTF-8 válido, e o seletor de pastas o repassa escrito como o de outra pasta ao lado. Renomeie uma das duas.</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>Estes arquivos não podem ser abertos daqui:</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>“%1” adicionado a %2.</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>“%1” em %2 não é do Zendrel; foi deixado como estava.</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>“%1”: o nome não é UTF-8 válido, e o seletor de arquivos o repassa escrito como o de outro arquivo. Em vez disso, solte o arquivo na janela ou renomeie-o.</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>MMMM 'de' yyyy</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>O status de saída é 2, e nada é feito, quando a linha de comando não pode ser usada: uma opção desconhecida, --compress junto com --compress-in-place, ou um argumento que não é um arquivo nem uma pasta locais.</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>arquivos</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[ARQUIVOS...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n imagem já está neste formato, e uma conversão nunca grava sobre o original. Com “Manter ambos”, ela é codificada de novo e salva com um novo nome numerado só se ficar menor; caso contrário, não é convertida.</numerusform>
                <numerusform>%n imagens já estão neste formato, e uma conversão nunca grava sobre o original. Com “Manter ambos”, cada uma é codificada de novo e salva com um novo nome numerado só se ficar menor; as demais não são convertidas.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>Não convertida: a imagem já está em %1, e codificá-la de novo não a deixaria menor.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>Com “Manter ambos”, os novos arquivos são numerados, e uma imagem codificada de novo no próprio formato só é salva se ficar menor.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>Com “Manter ambos”, os novos arquivos são numerados.</translation>
        </message>
    </context>
</TS>
