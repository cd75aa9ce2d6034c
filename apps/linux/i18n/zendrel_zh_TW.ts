<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>無法編碼圖片。</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>無法讀取圖片。</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>無法讀取此 RAW 檔案。</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>無法寫入轉換後的圖片。</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>參數：</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>顯示包含 Qt 特有選項的說明。</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>顯示指令列選項的說明。</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>顯示版本資訊。</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>缺少「%1」後的值。</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>選項：</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>「%1」後發現非預期的值。</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>未知選項「%1」。</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>未知選項：%1。</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>用法：%1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[選項]</translation>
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
            <translation>立即檢查</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>檢查更新…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>自動檢查更新</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>每天檢查一次 Zendrel 是否有新版本。</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>更新</translation>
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
            <translation>%1 副本</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>已完成 %1/%2</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>%2 個檔案中有 %1 個無法複製到垃圾桶——該磁碟區可能不支援此功能（網路共用、USB 隨身碟…）。若繼續，這些檔案將被取代，且無法復原。</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>節省 %1，%2 個檔案</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>節省 %1，%2 個檔案，%3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1，%2，從 %3 變為 %4，增加百分之 %5，%6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1，%2，從 %3 變為 %4，節省百分之 %5，%6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1，已是最佳</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1，已取消</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1，正在壓縮</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1，錯誤：%2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1，等待中</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>%n 張轉換後的圖片將取代現有的檔案。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n 張轉換後的圖片將取代現有的檔案。選擇「兩者都保留」則會改為替新檔案編號。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n 個檔案</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>輸出資料夾中已有 %n 個檔案。選擇「兩者都保留」則會改為替新檔案編號。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n 個檔案已有「-min」副本。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n 個檔案已在清單中。要再次壓縮嗎？結果將依目前的輸出設定儲存。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n 張圖片已經是此格式，轉換絕不會覆寫原圖。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n 張圖片</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>檔案(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>說明(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>視窗(&amp;W)</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress 與 --compress-in-place 不能同時使用。</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 張圖片</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>已有「-min」副本</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>已有同名的檔案</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>關於 Zendrel</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>致謝</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>動作</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>目前的設定檔：%1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>加入資料夾…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>加入檔案 (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>請先將檔案加入視窗，再一併轉換。</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>加入圖片後即可轉換。</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>加入檔案管理員</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>進階</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>保留所有中繼資料</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>所有處理都在您的裝置上完成。</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>所有時間</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>已是最佳</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外觀</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>套用於新拖放的圖片</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>詢問</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>作者與版權資訊</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>自動——使用全部 %1 個邏輯核心</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>批次完成後即可使用</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>使用以下開放原始碼元件建置：</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>取消</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>取消 %1</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>取消此檔案</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>已取消</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>變更資料夾…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>變更…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>選擇</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>選擇要監看新圖片的資料夾</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>選擇輸出資料夾</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>色度抽樣</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>已使用 svgnorm 清理（正規化並精簡）。</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>清除</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>清除紀錄</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>清除紀錄…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>清除清單</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>要清除節省紀錄嗎？</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>保留色彩描述檔</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>色彩數</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>色彩維持不變</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>壓縮</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>壓縮檔案…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>使用 Zendrel 壓縮並取代</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>使用目前的輸出設定壓縮檔案。</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>壓縮檔案並取代原始檔。</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>使用 Zendrel 壓縮</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>正在壓縮</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>仍要繼續</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>轉換失敗。</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>轉換</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>轉換 %n 張圖片</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>轉換 (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>轉換 1 張圖片</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>轉換為</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>已轉換為 %1</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>轉換為 AVIF 時使用此品質（libavif）。</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>轉換…</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>副本</translation>
        </message>
        <message>
            <source>Copy -min</source>
            <translation>副本 -min</translation>
        </message>
        <message>
            <source>Copy with -min</source>
            <translation>加上 -min 的副本</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>保留版權資訊</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>無法將 Dolphin 選單加入 %1：%2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>無法將 Nautilus 指令碼加入 %1：%2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>無法移除 %1：%2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>無法寫入轉換後的圖片。</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>無法寫入圖片。</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>建立與修改時間與原始檔相同</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自訂</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>減少</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>預設設定檔</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>混色</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>不要再顯示此訊息</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin 已有系統層級的選單。</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>已將 Dolphin 選單加入 %1。</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>已從 %1 移除 Dolphin 選單。</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Dolphin 服務選單</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>不要再詢問</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>在檔案管理員中看不到？</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>拖放以壓縮 %n 張圖片</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>拖放以壓縮 1 張圖片</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>拖放圖片以壓縮</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>將圖片拖放或儲存到監看資料夾，Zendrel 就會自動壓縮——全在本機處理，不會上傳任何內容。</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>製作副本</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>編輯設定檔…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>編輯各格式的壓縮設定</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>壓縮強度</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>使用 libwebp 編碼。壓縮強度（method）越高，編碼時間越長，檔案越小。</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英文</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>錯誤</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>錯誤：%1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>西班牙文</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>減少色彩</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>檔案管理員整合</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>檔案</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>在這台電腦上處理的檔案與節省的空間。</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>適合封存照片</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>例如先前執行時產生的 photo-min.jpg，或轉換時產生的 photo.webp。</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>從其他程式</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>GB</translation>
        </message>
        <message>
            <source>General</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>授予存取權</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>請授予 Zendrel 存取「%1」的權限，以便將壓縮後的圖片儲存在該處。</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>若發生問題，原始檔仍在垃圾桶中</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>若輸出檔案已存在</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>圖片檔案或資料夾。</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>圖片</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>存入資料夾…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>已就位</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>在檔案管理員的右鍵選單中 · 保留副本或使用預設的輸出位置</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>在檔案管理員的右鍵選單中 · 覆寫原始檔</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>在你的資料夾中</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>存入「%1」</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>增加</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>整合</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>影格間最佳化</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>保留副本</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>保留副本 (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>保留節省紀錄</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>兩者都保留</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>保留版權資訊</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>全部保留</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>僅保留色彩描述檔</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>保留原始日期</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>最近 12 個月</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>淺色</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>將批次限制為 %1 個執行緒</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>將批次限制為 1 個執行緒</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>已移除位置與相機資料</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>無損</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>支援無損</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>無損模式使用 jpegtran，品質不變。有損模式會以所選的品質和色度抽樣重新編碼。</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>無損模式使用 pngopt（Zopfli 可再壓縮一些，但速度較慢）。有損模式使用 Zendrel 自有的量化器量化調色盤。</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>無損模式會重新編碼並進行影格間最佳化。有損模式會將靜態、不透明的 GIF 量化為所選的色彩數。</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>無損 · 漸進式</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>有損</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>有損重新編碼</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>必要時使用有損壓縮。</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>縮小圖片檔案，並在不同格式之間轉換。</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>跟隨系統，或固定為淺色/深色</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>中繼資料</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>模式</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>先將副本移到垃圾桶</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>命名</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Linux 原生的圖片壓縮工具。預設為無損，支援新式格式與可重複使用的設定檔——100% 在這台電腦上處理。</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Nautilus 指令碼</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>已將 Nautilus 指令碼加入 %1。</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>已從 %1 移除 Nautilus 指令碼。</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>新設定檔</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>不用雲端</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>不保留副本</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>沒有檔案管理員回應</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>尚未監看任何資料夾。</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>沒有圖片</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>找不到可壓縮的圖片。</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>沒有可轉換的圖片</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>沒有讀取此資料夾的權限。</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>這台電腦上沒有程式開啟它。位址是：
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>沒有這樣的檔案或資料夾：%1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>不追蹤</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>未啟用監看資料夾</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>未就位</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>未監看</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>沒有 Zendrel 加入的項目可移除。</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>尚無紀錄。壓縮一些圖片後，節省的空間會顯示在這裡。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>本機處理</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>本機處理 · 不上傳任何內容</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>每個工作階段一次。警告會說明是否會將副本移到垃圾桶</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>每個批次顯示一次包含三個選項的警告</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>開啟 Zendrel</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>開啟檔案選擇器，選擇要壓縮的圖片</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>開啟…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>最佳化</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>已最佳化</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>原始日期</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>原始檔</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>原始檔會保留。</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>輸出</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>輸出模式</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>覆寫</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>覆寫原始檔</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>直接覆寫原始檔</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>要覆寫原始檔嗎？</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>部分就位</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>已暫停</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>效能</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>預設集</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>預設集為唯讀。製作副本後即可編輯。</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>隱私權</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>重新處理</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>要重新處理這些檔案嗎？</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>處理中…</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>設定檔</translation>
        </message>
        <message>
            <source>Profile:</source>
            <extracomment>Before the name of the profile a drop will use.</extracomment>
            <translation>設定檔：</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>設定檔</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>漸進式</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>品質</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>品質 %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>等待中</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>結束 Zendrel</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>已重新編碼</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>建議用於發布</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>依設定檔重新壓縮</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>重新啟動</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>重新啟動以套用新語言</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>從清單移除 %n 項</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>移除</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>移除資料夾</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>從清單移除</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>移除位置與相機資料</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>取代</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>取代原始檔</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>回報問題</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>需重新啟動才會生效</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>已調整大小</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>結果位於多個資料夾中——請在每一列使用「在檔案管理員中顯示」。</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>在檔案管理員中對圖片或資料夾按右鍵即可壓縮，不必先開啟應用程式。</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>以檔案或資料夾為引數執行 zendrel --compress 或 zendrel --compress-in-place，或呼叫工作階段匯流排上的 org.zendrel.Zendrel 服務。</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>已儲存到「%1」</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>儲存在各原始檔旁</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>節省紀錄</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>設定 (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>設定…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>在檔案管理員中顯示</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>自%1起</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>略過</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>社群媒體</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>部分原始檔無法備份</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>停止等待中的檔案。正在寫入的檔案仍可能完成。</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>僅儲存在這台電腦上，不會上傳任何內容。</translation>
        </message>
        <message>
            <source>System</source>
            <translation>跟隨系統</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>系統預設值</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>系統層級</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Dolphin 選單不在 %1。</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Dolphin 選單已就位。</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus 指令碼不在 %1 中。</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Nautilus 指令碼已就位。</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>這些動作由 Zendrel 的桌面項目、Dolphin 服務選單和 Nautilus 指令碼提供。部分檔案管理員需要重新啟動後才會顯示。</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>檔案位於：
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>無法監看該資料夾：%1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>無法建立資料夾。</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>該資料夾已不存在。</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>此路徑是連結，不是資料夾：不會監看連結。</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>無法開啟連結</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>新檔案會覆寫舊檔案</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>原始檔將被直接取代——不會保留先前圖片的副本。若要保留原始檔，請將輸出模式切換為「保留副本 (-min)」。</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>原始檔將被直接取代。Zendrel 會先嘗試將每個原始檔的副本移到垃圾桶；若有副本無法建立，會在覆寫任何內容之前通知您。</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>無法使用輸出資料夾。</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>無法使用輸出資料夾。將改為在各原始檔旁儲存副本。</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>無法使用輸出資料夾「%1」。</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>設定檔已損毀，因此 Zendrel 以預設設定啟動。損毀的檔案已保留為「%1」。</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>已達到系統的監看資料夾上限 (fs.inotify.max_user_watches)。</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>主題</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>沒有可加入的個人資料夾。</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>這會刪除所有月份的合計。您的圖片不受影響。</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>本月</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>今年</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>執行緒數</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>監看資料夾的程式過多 (fs.inotify.max_user_instances)。</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>工具：%1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>總變化</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>總計增加百分之 %1，%2。已完成 %3/%4。</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>共節省</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>共節省百分之 %1，%2。已完成 %3/%4。</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>第一個批次前發出警告</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>監看</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>監看資料夾</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>監看資料夾一律保留兩者：它們在無人看管時運作，絕不取代檔案。</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>監看資料夾…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>監看資料夾</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>監看中</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>正在監看 %1 個資料夾</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>監看中 %1 · 處理中 %2…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>正在監看 1 個資料夾</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>網頁輕量</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>網站</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>覆寫原始檔時</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>當輸出設為「覆寫原始檔」時。</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>拖放時</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>儲存位置</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>垃圾桶中留有副本</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>讓圖片更輕巧，毫不費力。</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>無法讀取您的設定</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Zendrel 視窗</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Zopfli 最大強度</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>所有中繼資料</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>已是最小</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>永遠開啟</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>僅色彩</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>保留版權</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>日期</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>僅限有損</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>無 GPS</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>或選擇檔案…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>各格式設定</translation>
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
            <translation>已節省</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>未知</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>轉換為相同格式</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n 張圖片已經是此格式，轉換絕不會覆寫原圖。選擇「兩者都保留」會以附編號的新名稱儲存轉換後的圖片。</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>結束（Ctrl+Q，或訊號 TERM、INT、HUP）會取消進行中的工作，並最多等待五秒；第二個訊號會立即結束等待。等待結束時若仍有工作在執行（無論等待因何結束），或 --compress、--compress-in-place 找不到圖片，結束狀態為 1；否則為 0。</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>不是這台電腦上的檔案：%1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>無法從這裡選擇此資料夾：</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>「%1」：此名稱不是有效的 UTF-8，資料夾選擇器傳遞的寫法與旁邊另一個資料夾的名稱相同。請重新命名其中一個。</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>無法從此處開啟這些檔案：</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>已將「%1」加入 %2。</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>%2 中的「%1」不屬於 Zendrel，已保持原樣。</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>「%1」：名稱不是有效的 UTF-8，檔案選擇器會將它以另一個檔案的名稱傳遞。請改為將檔案拖放到視窗中，或重新命名。</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>yyyy年M月</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>命令列無法使用時（未知的選項、同時使用 --compress 與 --compress-in-place，或引數不是本機檔案或資料夾），不會執行任何動作，結束狀態為 2。</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>檔案</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[檔案...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n 張圖片已經是此格式，轉換絕不會覆寫原圖。選擇「兩者都保留」會重新編碼每張圖片，僅在變小時才以附編號的新名稱儲存；其餘圖片不會轉換。</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>未轉換：此圖片已經是 %1 格式，重新編碼也不會讓它變小。</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>選擇「兩者都保留」則會改為替新檔案編號；以原格式重新編碼的圖片僅在變小時才會儲存。</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>選擇「兩者都保留」則會改為替新檔案編號。</translation>
        </message>
    </context>
</TS>
