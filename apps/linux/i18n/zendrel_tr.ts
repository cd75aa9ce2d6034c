<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>Görsel kodlanamadı.</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>Görsel okunamadı.</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>Bu RAW dosyası okunamadı.</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Dönüştürülen görsel yazılamadı.</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>Değişkenler:</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Qt'ye özgü seçenekleri içeren yardımı görüntüler.</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Komut satırı seçenekleriyle ilgili yardımı görüntüler.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>Sürüm bilgilerini görüntüler.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>'%1' sonrası değer eksik.</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>Seçenekler:</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>'%1' sonrası beklenmeyen değer.</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>Bilinmeyen seçenek '%1'.</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>Bilinmeyen seçenekler: %1.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>Kullanım: %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[seçenekler]</translation>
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
            <translation>Şimdi Denetle</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>Güncellemeleri Denetle…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>Güncellemeleri otomatik olarak denetle</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>Zendrel'in yeni sürümlerini günde bir kez denetler.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>Güncellemeler</translation>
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
            <translation>%1 kopyası</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>%1/%2 tamamlandı</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>%1/%2 dosya Çöp Kutusu'na kopyalanamadı — birim bunu desteklemiyor olabilir (ağ paylaşımı, USB sürücü…). Devam ederseniz bu dosyaların üzerine geri yükleme olanağı olmadan yazılacak.</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>%1 tasarruf, %2 dosya</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>%1 tasarruf, %2 dosya, %3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1, %2, %3 boyutundan %4 boyutuna, yüzde %5 daha büyük, %6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1, %2, %3 boyutundan %4 boyutuna, yüzde %5 tasarruf, %6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1, zaten en iyi durumda</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1, iptal edildi</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1, sıkıştırılıyor</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1, hata: %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1, sırada</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>Dönüştürülen %n görsel, aynı adlı mevcut dosyanın yerine geçecek.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>Dönüştürülen %n görsel, aynı adlı mevcut dosyanın yerine geçecek. “İkisini de tut” seçeneği bunun yerine yeni dosyaları numaralandırır.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n dosya</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>Çıktı klasöründe %n dosya zaten mevcut. “İkisini de tut” seçeneği bunun yerine yeni dosyaları numaralandırır.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n dosyanın zaten “-min” kopyası var.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n dosya zaten listede. Yeniden sıkıştırılsın mı? Sonuç, geçerli çıktı ayarınıza göre kaydedilir.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n görsel zaten bu biçimde ve dönüştürme hiçbir zaman orijinalin üzerine yazmaz.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n görsel</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Dosya</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Yardım</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Pencere</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress ve --compress-in-place birlikte kullanılamaz.</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 görsel</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>Zaten bir “-min” kopyası var</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>Bu adda bir dosya zaten var</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>Zendrel Hakkında</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>Teşekkürler</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Eylem</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>Etkin profil: %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>Klasör Ekle…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>Dosya ekle (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>Önce pencereye dosya ekleyin, ardından hepsini birlikte dönüştürün.</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>Dönüştürmeyi etkinleştirmek için görsel ekleyin.</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>Dosya yöneticilerine ekle</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Gelişmiş</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>Tüm meta veriler korunur</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>Tüm işlemler cihazınızda kalır.</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>Tüm Zamanlar</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>Zaten en iyi durumda</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Görünüm</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>Yeni bırakılan dosyalara uygulanır</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>Sor</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>Yazar ve haklar</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Otomatik</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>Otomatik — tüm %1 mantıksal çekirdeği kullanır</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>Toplu iş bitince kullanılabilir</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>Şu açık kaynak bileşenlerle geliştirildi:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>%1 dosyasını iptal et</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>Bu dosyayı iptal et</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>İptal edildi</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>Klasörü Değiştir…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>Değiştir…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Seç</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>Yeni görseller için izlenecek bir klasör seçin</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>Çıktı klasörünü seçin</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>Kroma alt örnekleme</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>svgnorm ile temizlenir (normalleştirir ve küçültür).</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>Temizle</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>Geçmişi Temizle</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>Geçmişi Temizle…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Listeyi temizle</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>Tasarruf geçmişi temizlensin mi?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>Renk profili korunur</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Renk sayısı</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>Renkler aynı kalır</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>Sıkıştır</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>Dosyaları Sıkıştır…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Zendrel ile sıkıştır ve üzerine yaz</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>Dosyaları geçerli çıktı ayarıyla sıkıştırır.</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>Dosyaları sıkıştırır ve orijinallerin üzerine yazar.</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Zendrel ile sıkıştır</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>Sıkıştırılıyor</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>Yine de Devam Et</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>Dönüştürme başarısız oldu.</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>Dönüştür</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>%n görseli dönüştür</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>Dönüştür (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>1 görseli dönüştür</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>Hedef biçim</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>%1 biçimine dönüştürüldü</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>AVIF biçimine dönüştürürken bu kalite kullanılır (libavif).</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>Dönüştür…</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopya</translation>
        </message>
        <message>
            <source>Copy -min</source>
            <translation>Kopya -min</translation>
        </message>
        <message>
            <source>Copy with -min</source>
            <translation>-min ekli kopya</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>Telif hakkı korunur</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Dolphin menüsü %1 içine eklenemedi: %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Nautilus betikleri %1 içine eklenemedi: %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>%1 kaldırılamadı: %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>Dönüştürülen görsel yazılamadı.</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>Görsel yazılamadı.</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>Oluşturma ve değiştirme tarihleri orijinaldeki gibi</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Özel</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Koyu</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>Azalt</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>Varsayılan profil</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>Dithering</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Bu iletiyi bir daha gösterme</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin’de menü zaten sistem genelinde var.</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dolphin menüsü %1 içine eklendi.</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dolphin menüsü %1 içinden kaldırıldı.</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Dolphin hizmet menüsü</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Bitti</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>Bir daha sorma</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>Dosya yöneticinizde göremiyor musunuz?</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>Sıkıştırmak için %n görseli bırakın</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>Sıkıştırmak için 1 görseli bırakın</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>Sıkıştırmak için görselleri buraya bırakın</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>Görselleri izlenen bir klasöre bırakın veya kaydedin, Zendrel onları otomatik olarak sıkıştırsın — cihazda, hiçbir şey yüklenmeden.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Çoğalt</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>Profilleri Düzenle…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>Biçime özel sıkıştırma hazır ayarlarını düzenle</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>Çaba</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>libwebp ile kodlanır. Çaba (method) arttıkça kodlama uzar ama dosya küçülür.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>İngilizce</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>Hata</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>Hata: %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>İspanyolca</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>Daha az renk</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>Dosya yöneticisi tümleştirmesi</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>Dosyalar</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>Bu bilgisayarda işlenen dosyalar ve kazanılan alan.</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>Fotoğraf arşivlemek için</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>Örneğin, önceki bir çalıştırmadan kalan fotoğraf-min.jpg veya dönüştürürken fotoğraf.webp.</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>Diğer programlardan</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>GB</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Genel</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>Erişim İzni Ver</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>Sıkıştırılan görselleri oraya kaydedebilmesi için Zendrel'e “%1” klasörüne erişim izni verin.</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>Bir sorun olursa orijinal hâlâ Çöp Kutusu'nda durur</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>Çıktı dosyası zaten varsa</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>Görsel dosyaları veya klasörler.</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Görseller</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>Bir klasöre…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>Yerinde</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>Dosya yöneticisinin bağlam menüsünde · kopya tutar veya varsayılan çıktınızı kullanır</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>Dosya yöneticisinin bağlam menüsünde · orijinallerin üzerine yazar</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>Klasörünüzde</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>“%1” klasörüne</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>Artır</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>Tümleştirme</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>Kareler arası</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>Kopya tut</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>Kopya tut (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>Tasarruf geçmişi tut</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>İkisini de tut</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>Telif hakkını koru</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>Tümünü koru</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>Yalnızca renk profilini koru</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>Orijinal tarihleri koru</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Dil</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>Son 12 ay</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Açık</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>Toplu işi %1 iş parçacığıyla sınırla</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>Toplu işi 1 iş parçacığıyla sınırla</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>Konum ve kamera verileri kaldırılır</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>Kayıpsız</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>Kayıpsız desteklenir</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>Kayıpsız mod jpegtran kullanır — kalite değişmez. Kayıplı mod, seçilen kalite ve kroma alt örneklemeyle yeniden kodlar.</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>Kayıpsız mod pngopt kullanır (Zopfli biraz daha küçültür ama daha yavaştır). Kayıplı mod, paleti Zendrel'in kendi nicemleyicisiyle nicemler.</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>Kareler arası optimizasyonla kayıpsız yeniden kodlama. Kayıplı mod, hareketsiz ve opak GIF'leri seçilen renk sayısına nicemler.</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>Kayıpsız · aşamalı</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>Kayıplı</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>Kayıplı yeniden kodlama</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>Gerektiğinde kayıplı.</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>Görsel dosyalarını küçültür ve biçimler arasında dönüştürür.</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>Sisteme uy veya açık/koyu temayı zorla</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>Meta veriler</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Mod</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>Önce bir kopyayı Çöp Kutusu'na taşı</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>Adlandırma</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Linux için yerel görsel sıkıştırma. Varsayılan olarak kayıpsız; modern biçimler ve yeniden kullanılabilir profillerle — tamamen bu bilgisayarda.</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Nautilus betikleri</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus betikleri %1 içine eklendi.</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus betikleri %1 içinden kaldırıldı.</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>Yeni profil</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>Bulut yok</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>Kopya tutulmaz</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>Hiçbir dosya yöneticisi yanıt vermedi</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>Henüz izlenen klasör yok.</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>Görsel yok</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>Sıkıştırılacak görsel bulunamadı.</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>Dönüştürülecek görsel yok</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Bu klasörü okuma izni yok.</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>Bu bilgisayardaki hiçbir program onu açmadı. Adres:
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>Böyle bir dosya ya da klasör yok: %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>Takip yok</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>Etkin izlenen klasör yok</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>Yerinde değil</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>İzlenmiyor</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>Kaldırılacak, Zendrel’in eklediği bir şey yok.</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>Henüz bir şey yok. Birkaç görsel sıkıştırın, tasarrufunuz burada görünecek.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>Cihazda</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>Cihazda · hiçbir şey yüklenmez</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>Oturum başına bir kez. Uyarı, Çöp Kutusu'na kopya gidip gitmeyeceğini belirtir</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>Toplu iş başına bir kez, üç seçenekli tek uyarı</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Zendrel'i Aç</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>Sıkıştırılacak görselleri seçmek için dosya seçiciyi aç</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>Aç…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>Optimize et</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>Optimize edildi</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>Orijinal tarihler</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>Orijinaller</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>Orijinaller korunur.</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>Çıktı</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>Çıktı modu</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Üzerine Yaz</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>Orijinallerin üzerine yaz</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>Orijinallerin doğrudan üzerine yaz</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>Orijinal görsellerin üzerine yazılsın mı?</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>Kısmen yerinde</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>Duraklatıldı</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Performans</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Hazır ayar</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>Hazır ayarlar salt okunurdur. Düzenlenebilir bir kopya için çoğaltın.</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>Gizlilik</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>Yeniden İşle</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>Bu dosyalar yeniden işlensin mi?</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>İşleniyor…</translation>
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
            <translation>Profiller</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>Aşamalı</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Kalite</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>Kalite %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>Sırada</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Zendrel'den Çık</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>Yeniden kodlandı</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>Yayımlamak için önerilir</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>Şu profille yeniden sıkıştır</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>Yeniden Başlat</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>Yeni dili uygulamak için yeniden başlatın</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>%n öğeyi listeden kaldır</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>Kaldır</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>Klasörü kaldır</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>Listeden kaldır</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>Konum ve kamera verilerini kaldır</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Değiştir</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>Orijinallerin üzerine yazar</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Sorun bildir</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>Uygulanması için yeniden başlatma gerekir</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>Yeniden boyutlandırıldı</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>Sonuçlar birden fazla klasörde — her satırda “Dosya Yöneticisinde Göster” komutunu kullanın.</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>Uygulamayı açmadan sıkıştırmak için dosya yöneticinizde görsellere veya klasörlere sağ tıklayın.</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>Dosya veya klasörlerle zendrel --compress ya da zendrel --compress-in-place komutunu çalıştırın veya oturum veri yolundaki org.zendrel.Zendrel hizmetini çağırın.</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>“%1” klasörüne kaydedildi</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>Her orijinalin yanına kaydedildi</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>Tasarruf Geçmişi</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>Ayarlar (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Ayarlar…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Dosya Yöneticisinde Göster</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>%1 tarihinden beri</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Atla</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>Sosyal medya</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>Bazı orijinaller yedeklenemedi</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>Sıradaki dosyaları durdurur. Yazılmakta olan dosyalar yine de tamamlanabilir.</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>Yalnızca bu bilgisayarda saklanır. Hiçbir şey yüklenmez.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistem</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Sistem varsayılanı</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>Sistem genelinde</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Dolphin menüsü %1 konumunda değil.</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Dolphin menüsü zaten yerindeydi.</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus betikleri %1 içinde değil.</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Nautilus betikleri zaten yerindeydi.</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>Bu eylemler Zendrel'in masaüstü girdisi, bir Dolphin hizmet menüsü ve bir Nautilus betiğiyle birlikte gelir. Bazı dosya yöneticileri bunları ancak yeniden başlatıldıktan sonra gösterir.</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>Dosyaların konumu:
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>Klasör izlenemiyor: %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>Klasör oluşturulamadı.</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>Klasör artık mevcut değil.</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>Yol bir klasör değil, bir bağlantı: bağlantılar izlenmez.</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>Bağlantı açılamadı</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>Yeni dosya eskisinin üzerine yazılır</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>Orijinallerin doğrudan üzerine yazılacak — önceki görselin kopyası tutulmaz. Orijinalleri korumak için çıktı modunu “Kopya tut (-min)” olarak değiştirin.</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>Orijinallerin doğrudan üzerine yazılacak. Zendrel önce her orijinalin bir kopyasını Çöp Kutusu'na taşımayı deneyecek; kopyalardan biri oluşturulamazsa, hiçbir şeyin üzerine yazılmadan önce size bildirilecek.</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>Çıktı klasörü kullanılamıyor.</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>Çıktı klasörü kullanılamıyor. Bunun yerine her orijinalin yanına bir kopya kaydediliyor.</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>“%1” çıktı klasörü kullanılamıyor.</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>Ayarlar dosyası bozuk olduğundan Zendrel varsayılan ayarlarla başlatıldı. Bozuk dosya “%1” olarak saklandı.</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>Sistemin izlenen klasör sınırına ulaşıldı (fs.inotify.max_user_watches).</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>Eklenecek bir ev klasörü yok.</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>Bu, tüm ayların toplamlarını siler. Görselleriniz etkilenmez.</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>Bu ay</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>Bu yıl</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>İş parçacığı sınırı</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>Klasörleri izleyen çok fazla program var (fs.inotify.max_user_instances).</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>Araç: %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>Toplam değişim</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>Toplam boyut yüzde %1 arttı, %2. %3 tamamlandı, toplam %4.</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>Toplam tasarruf</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>Toplam tasarruf yüzde %1, %2. %3 tamamlandı, toplam %4.</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>İlk toplu işten önce uyar</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>İzle</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>İzlenen Klasörler</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>İzlenen klasörler her zaman ikisini de tutar: gözetimsiz çalıştıkları için hiçbir dosyanın üzerine yazmazlar.</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>İzlenen Klasörler…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>İzlenen klasörler</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>İzleniyor</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>%1 klasör izleniyor</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>%1 izleniyor · %2 işleniyor…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>1 klasör izleniyor</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>Web (hafif)</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Web sitesi</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>Orijinallerin üzerine yazarken</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>Çıktı modu “Orijinallerin üzerine yaz” olduğunda.</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>Bıraktığınızda</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>Kayıt yeri</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>Çöp Kutusu'nda bir kopyayla</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>Görselleriniz daha hafif. Zahmetsizce.</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>Ayarlarınız okunamadı</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Zendrel Penceresi</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Zopfli en yüksek çaba</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>tüm meta veriler</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>zaten en küçük</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>her zaman açık</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>yalnızca renk</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>telif hakkı</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>tarihler</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>yalnızca kayıplı</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>GPS yok</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>veya dosya seçin…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>biçime özel ayarlar</translation>
        </message>
        <message>
            <source>photo-min.jpg → photo-min1.jpg, photo-min2.jpg…</source>
            <translation>fotoğraf-min.jpg → fotoğraf-min1.jpg, fotoğraf-min2.jpg…</translation>
        </message>
        <message>
            <source>photo.jpg → photo-min.jpg</source>
            <translation>fotoğraf.jpg → fotoğraf-min.jpg</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>tasarruf</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>bilinmiyor</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>Aynı biçime dönüştürme</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n görsel zaten bu biçimde ve dönüştürme hiçbir zaman orijinalin üzerine yazmaz. “İkisini de tut” seçeneği dönüştürülen görseli numaralı yeni bir adla kaydeder.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>Çıkış (Ctrl+Q ya da TERM, INT veya HUP sinyali) süren işi iptal eder ve onu en çok beş saniye bekler; ikinci bir sinyal beklemeyi hemen bitirir. Bekleme bittiğinde hâlâ süren iş varsa (bekleme neyle biterse bitsin) ya da --compress veya --compress-in-place hiç görsel bulamadıysa çıkış durumu 1'dir; aksi hâlde 0'dır.</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>Bu bilgisayarda bir dosya değil: %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>Bu klasör buradan seçilemez:</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>“%1”: Ad geçerli UTF-8 değil ve klasör seçici onu yanındaki başka bir klasörün adıyla aynı yazılışla iletiyor. İkisinden birini yeniden adlandırın.</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>Bu dosyalar buradan açılamaz:</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>“%1”, %2 içine eklendi.</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>%2 içindeki “%1” Zendrel’e ait değil; olduğu gibi bırakıldı.</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>“%1”: ad geçerli UTF-8 değil ve dosya seçici onu başka bir dosyanın adıyla aynı yazımla iletiyor. Bunun yerine dosyayı pencereye bırakın ya da yeniden adlandırın.</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>MMMM yyyy</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>Komut satırı kullanılamadığında (bilinmeyen bir seçenek, --compress ile birlikte --compress-in-place ya da yerel bir dosya veya klasör olmayan bir bağımsız değişken) hiçbir şey yapılmaz ve çıkış durumu 2'dir.</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>dosyalar</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[DOSYALAR...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n görsel zaten bu biçimde ve dönüştürme hiçbir zaman orijinalin üzerine yazmaz. “İkisini de tut” seçeneği her görseli yeniden kodlar ve yalnızca daha küçük olursa numaralı yeni bir adla kaydeder; diğerleri dönüştürülmez.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>Dönüştürülmedi: görsel zaten %1 biçiminde ve yeniden kodlamak onu küçültmez.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>“İkisini de tut” seçeneği bunun yerine yeni dosyaları numaralandırır; kendi biçiminde yeniden kodlanan bir görseli ise yalnızca daha küçük olursa kaydeder.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>“İkisini de tut” seçeneği bunun yerine yeni dosyaları numaralandırır.</translation>
        </message>
    </context>
</TS>
