<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>无法编码图片。</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>无法读取图片。</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>无法读取此 RAW 文件。</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>无法写入转换后的图片。</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>参数：</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>显示包括 Qt 特有选项的帮助。</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>在命令行选项上显示帮助。</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>显示版本信息。</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>“%1”之后缺少值。</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>选项：</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>“%1”之后的异常值。</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>未知选项“%1”。</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>未知选项：%1。</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>用法：%1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[选项]</translation>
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
            <translation>立即检查</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>检查更新…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>自动检查更新</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>每天检查一次 Zendrel 的新版本。</translation>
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
            <translation>%2 个文件中有 %1 个无法复制到回收站——该卷可能不支持此操作（网络共享、U 盘…）。如果继续，这些文件将被替换，且无法恢复。</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>节省 %1，%2 个文件</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>节省 %1，%2 个文件，%3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1，%2，从 %3 变为 %4，增大百分之 %5，%6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1，%2，从 %3 变为 %4，节省百分之 %5，%6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1，已是最优</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1，已取消</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1，正在压缩</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1，错误：%2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1，排队中</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>%n 张转换后的图片将替换已存在的文件。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>%n 张转换后的图片将替换已存在的文件。选择“保留两者”则会为新文件编号。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n 个文件</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>输出文件夹中已存在 %n 个文件。选择“保留两者”则会为新文件编号。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>%n 个文件已有“-min”副本。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>%n 个文件已在列表中。要再次压缩吗？结果将按当前输出设置保存。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>%n 张图片已经是此格式，转换绝不会覆盖原图。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>%n 张图片</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>文件(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>帮助(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>窗口(&amp;W)</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress 和 --compress-in-place 不能同时使用。</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>1 张图片</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>已存在“-min”副本</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>已存在同名文件</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>关于 Zendrel</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>致谢</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>当前配置：%1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>添加文件夹…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>添加文件 (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>请先将文件添加到窗口，然后统一转换。</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>添加图片后即可转换。</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>添加到文件管理器</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>高级</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>保留全部元数据</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>所有处理均在您的设备上完成。</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>全部时间</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>已是最优</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>应用于新拖入的图片</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>询问</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>作者和版权信息</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>自动——使用全部 %1 个逻辑核心</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>批处理完成后可用</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>使用了以下开源组件：</translation>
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
            <translation>取消此文件</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>已取消</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>更改文件夹…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>更改…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>选择</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>选择一个文件夹，监视其中的新图片</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>选择输出文件夹</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>色度抽样</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>已使用 svgnorm 清理（规范化并精简）。</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>清除</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>清除记录</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>清除记录…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>清除列表</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>清除节省记录？</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>保留颜色配置文件</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>颜色数</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>颜色保持不变</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>压缩</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>压缩文件…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>使用 Zendrel 压缩并替换</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>使用当前输出设置压缩文件。</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>压缩文件并替换原文件。</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>使用 Zendrel 压缩</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>正在压缩</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>仍然继续</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>转换失败。</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>转换</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>转换 %n 张图片</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>转换 (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>转换 1 张图片</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>转换为</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>已转换为 %1</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>转换为 AVIF 时使用此质量（libavif）。</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>转换…</translation>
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
            <translation>带 -min 的副本</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>保留版权信息</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>无法将 Dolphin 菜单添加到 %1：%2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>无法将 Nautilus 脚本添加到 %1：%2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>无法移除 %1：%2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>无法写入转换后的图片。</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>无法写入图片。</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>创建和修改时间与原文件相同</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>减少</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>默认配置</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>抖动</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>不再显示此消息</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin 已有系统范围的菜单。</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>已将 Dolphin 菜单添加到 %1。</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>已从 %1 移除 Dolphin 菜单。</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Dolphin 服务菜单</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>不再询问</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>在文件管理器中看不到？</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>拖放以压缩 %n 张图片</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>拖放以压缩 1 张图片</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>拖放图片以压缩</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>将图片拖入或保存到监视文件夹，Zendrel 就会自动压缩——全部在本地完成，不上传任何内容。</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>创建副本</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>编辑配置…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>编辑各格式的压缩设置</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>压缩力度</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>使用 libwebp 编码。压缩力度（method）越高，编码耗时越长，文件越小。</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英语</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>错误</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>错误：%1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>西班牙语</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>减少颜色</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>文件管理器集成</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>文件</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>在此计算机上处理的文件和节省的空间。</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>适合存档照片</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>例如之前运行生成的 photo-min.jpg，或转换时生成的 photo.webp。</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>从其他程序</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>GB</translation>
        </message>
        <message>
            <source>General</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>授予访问权限</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>请授予 Zendrel 对“%1”的访问权限，以便将压缩后的图片保存到该处。</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>如果出现问题，原文件仍在回收站中</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>如果输出文件已存在</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>图片文件或文件夹。</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>存入文件夹…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>已就位</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>在文件管理器的右键菜单中 · 保留副本或使用默认输出位置</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>在文件管理器的右键菜单中 · 覆盖原文件</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>在你的文件夹中</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>存入“%1”</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>增加</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>集成</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>帧间优化</translation>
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
            <translation>保留节省记录</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>保留两者</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>保留版权信息</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>全部保留</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>仅保留颜色配置文件</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>保留原始日期</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>最近 12 个月</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>浅色</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>批处理限制为 %1 个线程</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>批处理限制为 1 个线程</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>已移除位置和相机数据</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>无损</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>支持无损</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>无损模式使用 jpegtran，画质不变。有损模式按所选质量和色度抽样重新编码。</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>无损模式使用 pngopt（Zopfli 可再压缩一些，但速度更慢）。有损模式使用 Zendrel 自带的量化器对调色板进行量化。</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>无损模式会重新编码并进行帧间优化。有损模式将静态、不透明的 GIF 量化为所选颜色数。</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>无损 · 渐进式</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>有损</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>有损重新编码</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>必要时使用有损压缩。</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>缩小图片文件，并在不同格式之间转换。</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>跟随系统，或固定为浅色/深色</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>元数据</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>模式</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>先将副本移到回收站</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>命名</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Linux 原生图片压缩工具。默认无损，支持现代格式和可复用的配置——100% 在这台电脑上处理。</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Nautilus 脚本</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>已将 Nautilus 脚本添加到 %1。</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>已从 %1 移除 Nautilus 脚本。</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>新配置</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>无云端</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>不保留副本</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>没有文件管理器响应</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>尚未监视任何文件夹。</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>没有图片</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>未找到可压缩的图片。</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>没有可转换的图片</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>没有读取此文件夹的权限。</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>这台电脑上没有程序打开它。地址是：
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>没有这样的文件或文件夹：%1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>无跟踪</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>未启用监视文件夹</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>未就位</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>未监视</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>没有 Zendrel 添加的内容可移除。</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>还没有记录。压缩一些图片后，节省的空间会显示在这里。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>本地处理</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>本地处理 · 不上传任何内容</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>每次会话一次。警告会说明是否会将副本移到回收站</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>每批处理一次，显示包含三个选项的警告</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>打开 Zendrel</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>打开文件选择器，选择要压缩的图片</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>打开…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>优化</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>已优化</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>原始日期</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>原文件</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>原文件将保留。</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>输出</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>输出模式</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>覆盖</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>覆盖原文件</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>直接覆盖原文件</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>要覆盖原文件吗？</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>部分就位</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>已暂停</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>性能</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>预设</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>预设为只读。创建副本后即可编辑。</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>隐私</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>重新处理</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>要重新处理这些文件吗？</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>正在处理…</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>Profile:</source>
            <extracomment>Before the name of the profile a drop will use.</extracomment>
            <translation>配置：</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>渐进式</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>质量</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>质量 %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>排队中</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>退出 Zendrel</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>已重新编码</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>推荐用于发布</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>按配置重新压缩</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>重新启动</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>重新启动以应用新语言</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>从列表中移除 %n 项</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>移除</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>移除文件夹</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>从列表中移除</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>移除位置和相机数据</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>替换</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>替换原文件</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>报告问题</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>重新启动后生效</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>已调整尺寸</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>结果位于多个文件夹中——请在每一行使用“在文件管理器中显示”。</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>在文件管理器中右键单击图片或文件夹即可压缩，无需先打开应用。</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>使用文件或文件夹作为参数运行 zendrel --compress 或 zendrel --compress-in-place，或调用会话总线上的 org.zendrel.Zendrel 服务。</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>已保存到“%1”</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>保存在各原文件旁</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>节省记录</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>设置 (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>设置…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>在文件管理器中显示</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>自%1起</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>跳过</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>社交媒体</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>部分原文件无法备份</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>停止排队中的文件。正在写入的文件可能仍会完成。</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>仅存储在此计算机上，不会上传任何内容。</translation>
        </message>
        <message>
            <source>System</source>
            <translation>跟随系统</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>系统默认</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>系统范围</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Dolphin 菜单不在 %1。</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Dolphin 菜单已就位。</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus 脚本不在 %1 中。</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Nautilus 脚本已就位。</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>这些操作由 Zendrel 的桌面项、Dolphin 服务菜单和 Nautilus 脚本提供。部分文件管理器需要重新启动后才会显示。</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>文件位于：
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>无法监视该文件夹：%1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>无法创建文件夹。</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>该文件夹已不存在。</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>该路径是链接，不是文件夹：链接不会被监视。</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>无法打开链接</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>新文件将覆盖旧文件</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>原文件将被直接替换——不会保留之前图片的副本。如需保留原文件，请将输出模式切换为“保留副本 (-min)”。</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>原文件将被直接替换。Zendrel 会先尝试将每个原文件的副本移到回收站；如有副本无法创建，会在覆盖任何内容之前通知您。</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>输出文件夹不可用。</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>输出文件夹不可用。将改为在各原文件旁保存副本。</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>输出文件夹“%1”不可用。</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>设置文件已损坏，因此 Zendrel 以默认设置启动。损坏的文件已保留为“%1”。</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>已达到系统的监视文件夹上限 (fs.inotify.max_user_watches)。</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>没有可添加到的主文件夹。</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>这将删除所有月份的合计。您的图片不受影响。</translation>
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
            <translation>线程数</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>监视文件夹的程序过多 (fs.inotify.max_user_instances)。</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>工具：%1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>总变化</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>总计增大百分之 %1，%2。已完成 %3/%4。</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>共节省</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>共节省百分之 %1，%2。已完成 %3/%4。</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>首次批处理前发出警告</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>监视</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>监视文件夹</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>监视文件夹始终保留两者：它们在无人值守时运行，从不替换文件。</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>监视文件夹…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>监视文件夹</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>监视中</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>正在监视 %1 个文件夹</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>监视中 %1 · 处理中 %2…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>正在监视 1 个文件夹</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>网页轻量</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>网站</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>覆盖原文件时</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>当输出为“覆盖原文件”时。</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>拖放时</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>保存位置</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>回收站中留有副本</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>让图片更轻，毫不费力。</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>无法读取您的设置</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Zendrel 窗口</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Zopfli 最大力度</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>全部元数据</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>已是最小</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>始终开启</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>仅颜色</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>保留版权</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>日期</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>仅限有损</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>无 GPS</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>或选择文件…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>各格式设置</translation>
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
            <translation>已节省</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>未知</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>转换为相同格式</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>%n 张图片已经是此格式，转换绝不会覆盖原图。选择“保留两者”会以带编号的新名称保存转换后的图片。</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>退出（Ctrl+Q，或信号 TERM、INT、HUP）会取消正在进行的工作，并最多等待五秒；第二个信号会立即结束等待。等待结束时若仍有工作在运行（无论等待因何结束），或 --compress、--compress-in-place 未找到图片，退出状态为 1；否则为 0。</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>不是此计算机上的文件：%1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>无法从这里选择此文件夹：</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>“%1”：该名称不是有效的 UTF-8，文件夹选择器传递的写法与旁边另一个文件夹的名称相同。请重命名其中一个。</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>无法从此处打开这些文件：</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>已将“%1”添加到 %2。</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>%2 中的“%1”不是 Zendrel 的，已保持原样。</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>“%1”：该名称不是有效的 UTF-8，文件选择器会将其按另一个文件的名称传递。请改为将文件拖放到窗口中，或重命名该文件。</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>yyyy年M月</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>命令行无法使用时（未知选项、同时使用 --compress 和 --compress-in-place，或参数不是本地文件或文件夹），不执行任何操作，退出状态为 2。</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>文件</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[文件...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>%n 张图片已经是此格式，转换绝不会覆盖原图。选择“保留两者”会重新编码每张图片，仅当其变小时才以带编号的新名称保存；其余图片不会转换。</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>未转换：此图片已经是 %1 格式，重新编码也不会使其变小。</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>选择“保留两者”则会为新文件编号；以原格式重新编码的图片仅在变小时才会保存。</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>选择“保留两者”则会为新文件编号。</translation>
        </message>
    </context>
</TS>
