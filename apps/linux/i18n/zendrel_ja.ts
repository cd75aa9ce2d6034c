<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>画像をエンコードできませんでした。</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>画像を読み込めませんでした。</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>この RAW ファイルを読み込めませんでした。</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>変換後の画像を書き込めませんでした。</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>引数:</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Qt 固有のオプションを含むヘルプを表示する。</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>コマンドラインオプションのヘルプを表示する。</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>バージョン情報を表示する。</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>'%1' の後の値が欠けています。</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>オプション:</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>'%1' の後が予期せぬ値です。</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>'%1' は未知のオプションです。</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>未知のオプション: %1.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>使い方: %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[オプション]</translation>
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
            <translation>今すぐ確認</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>アップデートを確認…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>アップデートを自動的に確認</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>Zendrel の新しいバージョンを 1 日 1 回確認します。</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>アップデート</translation>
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
            <translation>%1 のコピー</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>%2 件中 %1 件完了</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>%2 件中 %1 件のファイルをゴミ箱にコピーできませんでした。このボリュームはゴミ箱に対応していない可能性があります（ネットワーク共有、USB ドライブ…）。続行すると、これらのファイルは復元できない状態で置き換えられます。</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>%1 削減、%2 ファイル</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>%1 削減、%2 ファイル、%3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1、%2、%3 から %4、%5 パーセント増加、%6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1、%2、%3 から %4、%5 パーセント削減、%6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1、すでに最適</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1、キャンセル済み</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1、圧縮中</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1、エラー: %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1、待機中</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>変換後の画像 %n 枚が既存のファイルを置き換えます。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>変換後の画像 %n 枚が既存のファイルを置き換えます。「両方を保持」を選ぶと、新しいファイルに番号を付けて保存します。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n ファイル</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>出力フォルダーにはすでに %n 件のファイルが存在します。「両方を保持」を選ぶと、新しいファイルに番号を付けて保存します。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n 件のファイルにはすでに「-min」のコピーがあります。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n 件のファイルはすでにリストにあります。もう一度圧縮しますか？結果は現在の出力設定で保存されます。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n 枚の画像はすでにこの形式です。変換で元の画像が上書きされることはありません。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>画像 %n 枚</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>ファイル(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>ヘルプ(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>ウィンドウ(&amp;W)</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress と --compress-in-place は同時に指定できません。</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>画像 1 枚</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>「-min」のコピーがすでに存在します</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>同じ名前のファイルがすでに存在します</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>Zendrel について</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>謝辞</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>処理</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>使用中のプロファイル: %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>フォルダーを追加…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>ファイルを追加 (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>先にウィンドウにファイルを追加してから、まとめて変換してください。</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>画像を追加すると変換できます。</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>ファイルマネージャーに追加</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>詳細</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>すべてのメタデータを保持</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>すべての処理はお使いのデバイス上で行われます。</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>全期間</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>すでに最適</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外観</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>新しくドロップした画像に適用</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>確認する</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>作成者と権利情報</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>自動 — %1 個の論理コアをすべて使用</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>バッチの完了後に使用できます</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>以下のオープンソースコンポーネントを使用しています:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>%1 をキャンセル</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>このファイルをキャンセル</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>キャンセル済み</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>フォルダーを変更…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>変更…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>選択</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>新しい画像を監視するフォルダーを選択</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>出力フォルダーを選択</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>クロマサブサンプリング</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>svgnorm でクリーンアップしました（正規化と軽量化）。</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>クリア</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>履歴を消去</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>履歴を消去…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>リストをクリア</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>削減量の履歴を消去しますか？</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>カラープロファイルを保持</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>色数</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>色味はそのまま</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>圧縮</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>ファイルを圧縮…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Zendrel で圧縮して上書き</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>現在の出力設定でファイルを圧縮します。</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>ファイルを圧縮し、元ファイルを置き換えます。</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Zendrel で圧縮</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>圧縮中</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>このまま続行</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>変換に失敗しました。</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>変換</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>画像 %n 枚を変換</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>変換 (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>画像 1 枚を変換</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>変換先</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>%1 に変換</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>AVIF への変換時はこの品質を使用します（libavif）。</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>変換…</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Copy -min</source>
            <translation>コピー -min</translation>
        </message>
        <message>
            <source>Copy with -min</source>
            <translation>-min 付きのコピー</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>著作権情報を保持</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Dolphin メニューを %1 に追加できませんでした: %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Nautilus スクリプトを %1 に追加できませんでした: %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>%1 を取り除けませんでした: %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>変換後の画像を書き込めませんでした。</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>画像を書き込めませんでした。</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>作成日時と更新日時を元ファイルと同じに保持</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>ダーク</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>減らす</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>デフォルトのプロファイル</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>ディザリング</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>今後このメッセージを表示しない</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin にはシステム全体のメニューがすでにあります。</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dolphin メニューを %1 に追加しました。</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dolphin メニューを %1 から取り除きました。</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Dolphin サービスメニュー</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>今後確認しない</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>ファイルマネージャーに表示されない場合は？</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>ドロップして画像 %n 枚を圧縮</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>ドロップして画像 1 枚を圧縮</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>画像をドロップして圧縮</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>監視フォルダーに画像をドロップまたは保存すると、Zendrel が自動的に圧縮します。処理はデバイス上で行われ、何もアップロードされません。</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>プロファイルを編集…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>形式ごとの圧縮設定を編集</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>圧縮強度</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>libwebp でエンコードします。圧縮強度（メソッド）を上げると、エンコードに時間がかかる代わりにファイルが小さくなります。</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英語</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>エラー</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>エラー: %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>スペイン語</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>減色</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>ファイルマネージャー連携</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>このコンピューターで処理したファイルと削減した容量です。</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>写真のアーカイブ向け</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>たとえば、以前の処理で作成された photo-min.jpg や、変換時の photo.webp などです。</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>他のプログラムから</translation>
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
            <translation>アクセスを許可</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>圧縮した画像を保存できるように、Zendrel に「%1」へのアクセスを許可してください。</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>問題が起きても、元ファイルはゴミ箱に残ります</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>出力ファイルがすでに存在する場合</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>画像ファイルまたはフォルダー。</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>フォルダーへ…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>配置済み</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>ファイルマネージャーのコンテキストメニュー · コピーを残すか、デフォルトの出力先を使用</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>ファイルマネージャーのコンテキストメニュー · 元ファイルを上書き</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>ユーザーのフォルダ内</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>「%1」へ</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>増やす</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>連携</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>フレーム間最適化</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>コピーを保持</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>コピーを保持 (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>削減量の履歴を記録</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>両方を保持</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>著作権情報を保持</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>すべて保持</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>カラープロファイルのみ保持</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>元の日時を保持</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>過去 12 か月</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>ライト</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>バッチを %1 スレッドに制限</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>バッチを 1 スレッドに制限</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>位置情報とカメラ情報を削除</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>可逆圧縮</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>可逆圧縮に対応</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>可逆圧縮モードでは jpegtran を使用し、品質は変わりません。非可逆圧縮では、選択した品質とクロマサブサンプリングで再エンコードします。</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>可逆圧縮モードでは pngopt を使用します（Zopfli を使うとさらに少し小さくなりますが、低速です）。非可逆圧縮では、Zendrel 独自の減色処理でパレットを量子化します。</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>可逆圧縮では、フレーム間最適化を行って再エンコードします。非可逆圧縮では、静止画の不透明な GIF を選択した色数に量子化します。</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>可逆圧縮 · プログレッシブ</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>非可逆圧縮</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>非可逆圧縮で再エンコード</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>必要に応じて非可逆圧縮します。</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>画像ファイルを小さくし、形式間で変換します。</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>システムに合わせるか、ライト/ダークに固定</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>メタデータ</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>モード</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>先にコピーをゴミ箱に移動</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>ファイル名</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Linux ネイティブの画像圧縮アプリ。デフォルトは可逆圧縮で、最新の形式と再利用できるプロファイルに対応し、処理は 100% このコンピューター上で行います。</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Nautilus スクリプト</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus スクリプトを %1 に追加しました。</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus スクリプトを %1 から取り除きました。</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>新しいプロファイル</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>クラウド不使用</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>コピーは保持されません</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>ファイルマネージャーが応答しませんでした</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>監視中のフォルダーはまだありません。</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>画像なし</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>圧縮する画像が見つかりませんでした。</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>変換する画像がありません</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>このフォルダーを読み取る権限がありません。</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>このコンピュータにはリンクを開いたプログラムがありません。アドレス:
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>そのようなファイルやフォルダーはありません: %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>トラッキングなし</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>有効な監視フォルダーがありません</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>未配置</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>監視されていません</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>Zendrel が追加したもので取り除けるものはありません。</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>まだ何もありません。画像を圧縮すると、削減量がここに表示されます。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>デバイス上で処理</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>デバイス上で処理 · アップロードなし</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>セッションごとに 1 回。コピーがゴミ箱に移動されるかどうかを警告で表示します</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>3 つの選択肢を示す警告をバッチごとに 1 回表示</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Zendrel を開く</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>ファイル選択ダイアログを開いて、圧縮する画像を選択</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>開く…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>最適化</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>最適化済み</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>元の日時</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>元ファイル</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>元ファイルは保持されます。</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>出力</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>出力モード</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>上書き</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>元ファイルを上書き</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>元ファイルをその場で上書き</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>元ファイルを上書きしますか？</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>一部配置済み</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>一時停止中</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>パフォーマンス</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>プリセット</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>プリセットは読み取り専用です。複製すると、編集できるコピーを作成できます。</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>プライバシー</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>再処理</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>これらのファイルを再処理しますか？</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>処理中…</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>プロファイル</translation>
        </message>
        <message>
            <source>Profile:</source>
            <extracomment>Before the name of the profile a drop will use.</extracomment>
            <translation>プロファイル:</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>プロファイル</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>プログレッシブ</translation>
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
            <translation>待機中</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Zendrel を終了</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>再エンコード済み</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>公開用におすすめ</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>プロファイルを指定して再圧縮</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>再起動</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>再起動して新しい言語を適用</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>%n 件をリストから削除</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>取り除く</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>フォルダーを一覧から削除</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>リストから削除</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>位置情報とカメラ情報を削除</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>置き換え</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>元ファイルを置き換え</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>問題を報告</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>適用するには再起動が必要です</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>リサイズ済み</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>結果は複数のフォルダーにあります。各行の「ファイルマネージャーで表示」を使用してください。</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>ファイルマネージャーで画像やフォルダーを右クリックすると、アプリを開かずに圧縮できます。</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>ファイルやフォルダーを指定して zendrel --compress または zendrel --compress-in-place を実行するか、セッションバスの org.zendrel.Zendrel サービスを呼び出してください。</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>「%1」に保存</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>各元ファイルと同じ場所に保存</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>削減量の履歴</translation>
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
            <translation>ファイルマネージャーで表示</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>%1以降</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>スキップ</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>SNS</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>一部の元ファイルをバックアップできませんでした</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>待機中のファイルを中止します。書き込み中のファイルは完了する場合があります。</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>このコンピューターにのみ保存されます。アップロードは一切ありません。</translation>
        </message>
        <message>
            <source>System</source>
            <translation>システム</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>システムのデフォルト</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>システム全体</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Dolphin メニューが %1 にありません。</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Dolphin メニューはすでに配置されています。</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus スクリプトが %1 にありません。</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Nautilus スクリプトはすでに配置されています。</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>これらのアクションは、Zendrel のデスクトップエントリー、Dolphin のサービスメニュー、Nautilus のスクリプトとして提供されます。ファイルマネージャーによっては、再起動するまで表示されません。</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>ファイルの場所:
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>フォルダーを監視できません: %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>フォルダを作成できませんでした。</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>フォルダーはもう存在しません。</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>このパスはフォルダーではなくリンクです。リンクは監視されません。</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>リンクを開けませんでした</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>新しいファイルで古いファイルを上書きします</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>元ファイルはその場で置き換えられ、以前の画像のコピーは保持されません。元ファイルを残すには、出力モードを「コピーを保持 (-min)」に切り替えてください。</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>元ファイルはその場で置き換えられます。Zendrel はまず各元ファイルのコピーをゴミ箱に移動しようとします。コピーを作成できないファイルがあれば、上書きする前にお知らせします。</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>出力フォルダーを利用できません。</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>出力フォルダーを利用できません。代わりに各元ファイルと同じ場所にコピーを保存します。</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>出力フォルダー「%1」を利用できません。</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>設定ファイルが破損していたため、Zendrel は既定の設定で起動しました。破損したファイルは「%1」として保存されています。</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>システムの監視フォルダー数の上限に達しています (fs.inotify.max_user_watches)。</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>テーマ</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>追加先のホームフォルダがありません。</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>すべての月の合計が削除されます。画像には影響しません。</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>今月</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>今年</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>スレッド数</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>フォルダーを監視しているプログラムが多すぎます (fs.inotify.max_user_instances)。</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>ツール: %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>合計の変化</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>合計 %1 パーセント増加、%2。%4 件中 %3 件完了。</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>合計削減量</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>合計 %1 パーセント削減、%2。%4 件中 %3 件完了。</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>最初のバッチの前に警告</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>監視</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>監視フォルダー</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>監視フォルダーでは常に両方を保持します。無人で動作するため、置き換えは行いません。</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>監視フォルダー…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>監視フォルダー</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>監視中</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>%1 個のフォルダーを監視中</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>監視中 %1 · 処理中 %2…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>1 個のフォルダーを監視中</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>Web 軽量</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Web サイト</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>元ファイルを上書きするとき</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>出力が「元ファイルを上書き」の場合。</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>ドロップしたとき</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>保存先</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>コピーをゴミ箱に保管</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>画像を、もっと軽く。手間なく。</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>設定を読み込めませんでした</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Zendrel ウィンドウ</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Zopfli 最大強度</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>全メタデータ</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>すでに最小</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>常にオン</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>色情報のみ</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>著作権を保持</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>日時</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>非可逆圧縮のみ</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>GPS なし</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>またはファイルを選択…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>形式ごとの設定</translation>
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
            <translation>削減</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>不明</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>同じ形式への変換</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n 枚の画像はすでにこの形式です。変換で元の画像が上書きされることはありません。「両方を保持」を選ぶと、変換後の画像を番号付きの新しい名前で保存します。</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>終了 (Ctrl+Q、またはシグナル TERM・INT・HUP) すると、実行中の処理を取り消し、最大 5 秒間その完了を待ちます。2 度目のシグナルで待機はすぐに終わります。待機が終わった時点で処理がまだ実行中だった場合 (待機が何によって終わったかにかかわらず)、または --compress や --compress-in-place で画像が見つからなかった場合、終了ステータスは 1 です。それ以外は 0 です。</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>このコンピューター上のファイルではありません: %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>このフォルダはここからは選択できません:</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>「%1」: 名前が有効な UTF-8 ではないため、フォルダ選択ダイアログは隣にある別のフォルダの名前と同じ表記で渡します。どちらかの名前を変更してください。</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>これらのファイルはここから開けません:</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>「%1」を %2 に追加しました。</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>%2 の「%1」は Zendrel のものではないため、そのままにしました。</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>「%1」: 名前が有効な UTF-8 ではないため、ファイル選択ダイアログは別のファイルの名前と同じ表記で渡します。代わりにファイルをウィンドウにドロップするか、名前を変更してください。</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>yyyy年M月</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>コマンドラインを使えない場合 (不明なオプション、--compress と --compress-in-place の同時指定、ローカルのファイルでもフォルダーでもない引数) は、何も行わずに終了ステータス 2 で終了します。</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[ファイル...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n 枚の画像はすでにこの形式です。変換で元の画像が上書きされることはありません。「両方を保持」を選ぶと、各画像を再エンコードし、小さくなった場合にのみ番号付きの新しい名前で保存します。小さくならない画像は変換されません。</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>変換されませんでした: この画像はすでに %1 形式で、再エンコードしても小さくなりません。</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>「両方を保持」を選ぶと、新しいファイルに番号を付けて保存します。同じ形式で再エンコードした画像は、小さくなった場合にのみ保存します。</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>「両方を保持」を選ぶと、新しいファイルに番号を付けて保存します。</translation>
        </message>
    </context>
</TS>
