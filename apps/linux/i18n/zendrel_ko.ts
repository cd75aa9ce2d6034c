<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>PlatformImageCodec</name>
        <message>
            <source>Could not encode the image.</source>
            <translation>이미지를 인코딩하지 못했습니다.</translation>
        </message>
        <message>
            <source>Could not read the image.</source>
            <translation>이미지를 읽지 못했습니다.</translation>
        </message>
        <message>
            <source>Could not read this RAW file.</source>
            <translation>이 RAW 파일을 읽지 못했습니다.</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>변환된 이미지를 저장하지 못했습니다.</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Arguments:</source>
            <extracomment>The heading of the help's list of arguments (the files).</extracomment>
            <translation>인자:</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Qt 지정 옵션을 포함한 도움말을 표시합니다.</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>명령행 옵션 도움말을 표시합니다.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>버전 정보를 표시합니다.</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that needs a value.</extracomment>
            <translation>'%1' 다음에 값이 없음.</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the help's list of options.</extracomment>
            <translation>옵션:</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <extracomment>A usage error; %1 is the option that takes no value.</extracomment>
            <translation>'%1' 다음에 예상하지 못한 값이 옴.</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <extracomment>A usage error; %1 is the option as typed.</extracomment>
            <translation>알 수 없는 옵션 '%1'.</translation>
        </message>
        <message>
            <source>Unknown options: %1.</source>
            <extracomment>A usage error; %1 lists the options as typed.</extracomment>
            <translation>알 수 없는 옵션 '%1'.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>The first line of the help; %1 is the program's name followed by "[options]" and its arguments.</extracomment>
            <translation>사용 방법: %1</translation>
        </message>
        <message>
            <source>[options]</source>
            <extracomment>In the help's usage line: where the options go.</extracomment>
            <translation>[옵션]</translation>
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
            <translation>지금 확인</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <extracomment>Menu item that checks for a new version</extracomment>
            <translation>업데이트 확인…</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <extracomment>Settings toggle</extracomment>
            <translation>자동으로 업데이트 확인</translation>
        </message>
        <message>
            <source>Looks for new versions of Zendrel once a day.</source>
            <extracomment>Subtitle of the automatic updates toggle</extracomment>
            <translation>하루에 한 번 Zendrel의 새 버전을 확인합니다.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>Settings section header</extracomment>
            <translation>업데이트</translation>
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
            <translation>%1 사본</translation>
        </message>
        <message>
            <source>%1 of %2 done</source>
            <extracomment>Finished rows of all rows, e.g. "3 of 10 done".</extracomment>
            <translation>%2개 중 %1개 완료</translation>
        </message>
        <message>
            <source>%1 of %2 files could not be copied to the Trash — the volume may not support it (network share, USB drive…). If you continue, those files will be replaced with no way to restore them.</source>
            <translation>파일 %2개 중 %1개를 휴지통에 복사하지 못했습니다 — 볼륨이 휴지통을 지원하지 않을 수 있습니다(네트워크 공유, USB 드라이브…). 계속하면 해당 파일은 복원할 방법 없이 교체됩니다.</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s)</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, then the number of files.</extracomment>
            <translation>%1 절감, 파일 %2개</translation>
        </message>
        <message>
            <source>%1 saved, %2 file(s), %3</source>
            <extracomment>A card of the savings history for screen readers: the amount saved, the number of files, then the card's caption, such as "Since March 2024".</extracomment>
            <translation>%1 절감, 파일 %2개, %3</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, %5 percent larger, %6</source>
            <extracomment>Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.</extracomment>
            <translation>%1, %2, %3에서 %4(으)로, %5퍼센트 증가, %6</translation>
        </message>
        <message>
            <source>%1, %2, from %3 to %4, saved %5 percent, %6</source>
            <extracomment>Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.</extracomment>
            <translation>%1, %2, %3에서 %4(으)로, %5퍼센트 절감, %6</translation>
        </message>
        <message>
            <source>%1, already optimal</source>
            <translation>%1, 이미 최적</translation>
        </message>
        <message>
            <source>%1, cancelled</source>
            <translation>%1, 취소됨</translation>
        </message>
        <message>
            <source>%1, compressing</source>
            <translation>%1, 압축 중</translation>
        </message>
        <message>
            <source>%1, error: %2</source>
            <extracomment>Spoken row of a failed file; %2 is the error message.</extracomment>
            <translation>%1, 오류: %2</translation>
        </message>
        <message>
            <source>%1, queued</source>
            <extracomment>Spoken row; %1 is the file name.</extracomment>
            <translation>%1, 대기 중</translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists.</source>
            <translation>
                <numerusform>변환된 이미지 %n개가 이미 있는 파일을 대체하게 됩니다.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n converted image(s) would replace a file that already exists. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>변환된 이미지 %n개가 이미 있는 파일을 대체하게 됩니다. “둘 다 유지”를 선택하면 대신 새 파일에 번호를 붙입니다.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>파일 %n개</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already exist in the output folder. “Keep both” numbers the new files instead.</source>
            <translation>
                <numerusform>출력 폴더에 이미 있는 파일이 %n개 있습니다. “둘 다 유지”를 선택하면 대신 새 파일에 번호를 붙입니다.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) already have a "-min" copy.</source>
            <translation>
                <numerusform>파일 %n개에 이미 “-min” 사본이 있습니다.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) are already in the list. Compress them again? The result is saved using your current output setting.</source>
            <translation>
                <numerusform>파일 %n개가 이미 목록에 있습니다. 다시 압축할까요? 결과는 현재 출력 설정에 따라 저장됩니다.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original.</source>
            <translation>
                <numerusform>이미지 %n개가 이미 이 형식이며, 변환은 원본을 덮어쓰지 않습니다.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n images</source>
            <extracomment>Number of files listed for conversion (2 or more).</extracomment>
            <translation>
                <numerusform>이미지 %n개</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>파일(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>도움말(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>창(&amp;W)</translation>
        </message>
        <message>
            <source>--compress and --compress-in-place exclude each other.</source>
            <translation>--compress와 --compress-in-place는 함께 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>1 image</source>
            <translation>이미지 1개</translation>
        </message>
        <message>
            <source>A "-min" copy already exists</source>
            <translation>“-min” 사본이 이미 있습니다</translation>
        </message>
        <message>
            <source>A file with that name already exists</source>
            <translation>같은 이름의 파일이 이미 있습니다</translation>
        </message>
        <message>
            <source>About Zendrel</source>
            <translation>Zendrel 정보</translation>
        </message>
        <message>
            <source>Acknowledgements</source>
            <translation>감사의 말</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>동작</translation>
        </message>
        <message>
            <source>Active profile: %1</source>
            <extracomment>Spoken name of the profile menu; %1 is the profile's name.</extracomment>
            <translation>사용 중인 프로필: %1</translation>
        </message>
        <message>
            <source>Add Folder…</source>
            <translation>폴더 추가…</translation>
        </message>
        <message>
            <source>Add files (Ctrl+O)</source>
            <translation>파일 추가 (Ctrl+O)</translation>
        </message>
        <message>
            <source>Add files to the window first, then convert the set.</source>
            <translation>먼저 창에 파일을 추가한 다음 한꺼번에 변환하세요.</translation>
        </message>
        <message>
            <source>Add images to enable conversion.</source>
            <translation>변환하려면 이미지를 추가하세요.</translation>
        </message>
        <message>
            <source>Add to File Managers</source>
            <translation>파일 관리자에 추가</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>고급</translation>
        </message>
        <message>
            <source>All metadata kept</source>
            <translation>모든 메타데이터 유지됨</translation>
        </message>
        <message>
            <source>All processing stays on your device.</source>
            <translation>모든 처리는 이 기기 안에서 이루어집니다.</translation>
        </message>
        <message>
            <source>All time</source>
            <translation>전체 기간</translation>
        </message>
        <message>
            <source>Already optimal</source>
            <translation>이미 최적</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>모양</translation>
        </message>
        <message>
            <source>Applied to new drops</source>
            <translation>새로 끌어다 놓는 파일에 적용</translation>
        </message>
        <message>
            <source>Ask</source>
            <translation>묻기</translation>
        </message>
        <message>
            <source>Author and rights</source>
            <translation>저작자 및 권리</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>자동</translation>
        </message>
        <message>
            <source>Automatic — uses all %1 logical cores</source>
            <translation>자동 — 논리 코어 %1개를 모두 사용</translation>
        </message>
        <message>
            <source>Available when the batch finishes</source>
            <translation>일괄 작업이 끝나면 사용 가능</translation>
        </message>
        <message>
            <source>Built with these open-source components:</source>
            <translation>다음 오픈 소스 구성 요소로 만들었습니다:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Button that stops the running batch.</extracomment>
            <translation>취소</translation>
        </message>
        <message>
            <source>Cancel %1</source>
            <extracomment>Spoken name of a row's cancel button; %1 is the file name.</extracomment>
            <translation>%1 취소</translation>
        </message>
        <message>
            <source>Cancel this file</source>
            <translation>이 파일 취소</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>취소됨</translation>
        </message>
        <message>
            <source>Change Folder…</source>
            <translation>폴더 변경…</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Link that opens the output settings popover.</extracomment>
            <translation>변경…</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>선택</translation>
        </message>
        <message>
            <source>Choose a folder to watch for new images</source>
            <translation>새 이미지를 감시할 폴더 선택</translation>
        </message>
        <message>
            <source>Choose the output folder</source>
            <extracomment>The title of the chooser of the folder the results are written to.</extracomment>
            <translation>출력 폴더 선택</translation>
        </message>
        <message>
            <source>Chroma subsampling</source>
            <translation>크로마 서브샘플링</translation>
        </message>
        <message>
            <source>Cleaned with svgnorm (normalizes and minifies).</source>
            <translation>svgnorm으로 정리합니다(정규화 및 최소화).</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>Button that empties the list of files.</extracomment>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>기록 지우기</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <translation>기록 지우기…</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>목록 지우기</translation>
        </message>
        <message>
            <source>Clear the savings history?</source>
            <translation>절감 기록을 지우시겠습니까?</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Color profile kept</source>
            <translation>색상 프로필 유지됨</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>색상 수</translation>
        </message>
        <message>
            <source>Colors stay the same</source>
            <translation>색상 그대로 유지</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>The open panel's confirm button</extracomment>
            <translation>압축</translation>
        </message>
        <message>
            <source>Compress Files…</source>
            <translation>파일 압축…</translation>
        </message>
        <message>
            <source>Compress in place with Zendrel</source>
            <translation>Zendrel로 압축하여 원본 덮어쓰기</translation>
        </message>
        <message>
            <source>Compress the files with the current output setting.</source>
            <translation>현재 출력 설정으로 파일을 압축합니다.</translation>
        </message>
        <message>
            <source>Compress the files, replacing the originals.</source>
            <translation>파일을 압축하여 원본을 대체합니다.</translation>
        </message>
        <message>
            <source>Compress with Zendrel</source>
            <translation>Zendrel로 압축</translation>
        </message>
        <message>
            <source>Compressing</source>
            <extracomment>State of a file being made smaller right now.</extracomment>
            <translation>압축 중</translation>
        </message>
        <message>
            <source>Continue Anyway</source>
            <translation>그래도 계속</translation>
        </message>
        <message>
            <source>Conversion failed.</source>
            <translation>변환하지 못했습니다.</translation>
        </message>
        <message>
            <source>Convert</source>
            <extracomment>Title of the sheet that converts files to another format.</extracomment>
            <translation>변환</translation>
        </message>
        <message numerus="yes">
            <source>Convert %n images</source>
            <extracomment>The conversion sheet's button; %n is the number of files (2 or more).</extracomment>
            <translation>
                <numerusform>이미지 %n개 변환</numerusform>
            </translation>
        </message>
        <message>
            <source>Convert (Ctrl+K)</source>
            <translation>변환 (Ctrl+K)</translation>
        </message>
        <message>
            <source>Convert 1 image</source>
            <translation>이미지 1개 변환</translation>
        </message>
        <message>
            <source>Convert to</source>
            <translation>변환할 형식</translation>
        </message>
        <message>
            <source>Converted to %1</source>
            <extracomment>The caption of a converted file, for example "Converted to WebP".</extracomment>
            <translation>%1(으)로 변환됨</translation>
        </message>
        <message>
            <source>Converting to AVIF uses this quality (libavif).</source>
            <translation>AVIF로 변환할 때 이 품질을 사용합니다(libavif).</translation>
        </message>
        <message>
            <source>Convert…</source>
            <translation>변환…</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>사본</translation>
        </message>
        <message>
            <source>Copy -min</source>
            <translation>사본 -min</translation>
        </message>
        <message>
            <source>Copy with -min</source>
            <translation>-min 붙은 사본</translation>
        </message>
        <message>
            <source>Copyright kept</source>
            <translation>저작권 정보 유지됨</translation>
        </message>
        <message>
            <source>Could not add the Dolphin menu to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Dolphin 메뉴를 %1에 추가할 수 없습니다: %2</translation>
        </message>
        <message>
            <source>Could not add the Nautilus scripts to %1: %2</source>
            <extracomment>%1 is a folder, %2 the system's reason.</extracomment>
            <translation>Nautilus 스크립트를 %1에 추가할 수 없습니다: %2</translation>
        </message>
        <message>
            <source>Could not remove %1: %2</source>
            <extracomment>%1 is a file, %2 the system's reason.</extracomment>
            <translation>%1을(를) 제거할 수 없습니다: %2</translation>
        </message>
        <message>
            <source>Could not write the converted image.</source>
            <translation>변환된 이미지를 저장하지 못했습니다.</translation>
        </message>
        <message>
            <source>Could not write the image.</source>
            <translation>이미지를 저장하지 못했습니다.</translation>
        </message>
        <message>
            <source>Creation and modification, as in the original</source>
            <translation>생성 및 수정 날짜를 원본 그대로</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>사용자 지정</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>어둡게</translation>
        </message>
        <message>
            <source>Decrease</source>
            <translation>줄이기</translation>
        </message>
        <message>
            <source>Default profile</source>
            <translation>기본 프로필</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Dithering</source>
            <translation>디더링</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>이 메시지를 다시 표시하지 않음</translation>
        </message>
        <message>
            <source>Dolphin already has the menu system-wide.</source>
            <translation>Dolphin에 시스템 전체 메뉴가 이미 있습니다.</translation>
        </message>
        <message>
            <source>Dolphin menu added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Dolphin 메뉴를 %1에 추가했습니다.</translation>
        </message>
        <message>
            <source>Dolphin menu removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>%1에서 Dolphin 메뉴를 제거했습니다.</translation>
        </message>
        <message>
            <source>Dolphin service menu</source>
            <translation>Dolphin 서비스 메뉴</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Don’t ask again</source>
            <translation>다시 묻지 않음</translation>
        </message>
        <message>
            <source>Don’t see them in your file manager?</source>
            <translation>파일 관리자에 보이지 않나요?</translation>
        </message>
        <message numerus="yes">
            <source>Drop %n images to compress</source>
            <extracomment>Title over the window while files are dragged onto it; %n is the number of items.</extracomment>
            <translation>
                <numerusform>압축할 이미지 %n개를 놓으세요</numerusform>
            </translation>
        </message>
        <message>
            <source>Drop 1 image to compress</source>
            <translation>압축할 이미지 1개를 놓으세요</translation>
        </message>
        <message>
            <source>Drop images to compress</source>
            <translation>압축할 이미지를 끌어다 놓으세요</translation>
        </message>
        <message>
            <source>Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.</source>
            <translation>감시 폴더에 이미지를 넣거나 저장하면 Zendrel이 자동으로 압축합니다 — 기기 안에서 처리하며 아무것도 업로드하지 않습니다.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>복제</translation>
        </message>
        <message>
            <source>Edit Profiles…</source>
            <translation>프로필 편집…</translation>
        </message>
        <message>
            <source>Edit per-format compression presets</source>
            <translation>형식별 압축 프리셋 편집</translation>
        </message>
        <message>
            <source>Effort</source>
            <translation>강도</translation>
        </message>
        <message>
            <source>Encoded with libwebp. Effort (method) trades encode time for a smaller file.</source>
            <translation>libwebp로 인코딩합니다. 강도(method)를 높이면 인코딩 시간이 늘어나는 대신 파일이 작아집니다.</translation>
        </message>
        <message>
            <source>English</source>
            <translation>영어</translation>
        </message>
        <message>
            <source>Error</source>
            <extracomment>Shown in place of a failed file's error message when it has none.</extracomment>
            <translation>오류</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <extracomment>An activity line of a watched folder; the argument is the engine's error text.</extracomment>
            <translation>오류: %1</translation>
        </message>
        <message>
            <source>Español</source>
            <translation>스페인어</translation>
        </message>
        <message>
            <source>Fewer colors</source>
            <translation>색상 수 줄임</translation>
        </message>
        <message>
            <source>File manager integration</source>
            <translation>파일 관리자 통합</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Spoken name of the list of files being compressed.</extracomment>
            <translation>파일</translation>
        </message>
        <message>
            <source>Files processed and space saved on this computer.</source>
            <translation>이 컴퓨터에서 처리한 파일과 절감한 공간입니다.</translation>
        </message>
        <message>
            <source>For archiving photos</source>
            <translation>사진 보관용</translation>
        </message>
        <message>
            <source>For example, photo-min.jpg from an earlier run, or photo.webp when converting.</source>
            <translation>예: 이전 실행에서 만든 사진-min.jpg 또는 변환할 때의 사진.webp.</translation>
        </message>
        <message>
            <source>From other programs</source>
            <translation>다른 프로그램에서</translation>
        </message>
        <message>
            <source>GB</source>
            <extracomment>Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").</extracomment>
            <translation>GB</translation>
        </message>
        <message>
            <source>General</source>
            <translation>일반</translation>
        </message>
        <message>
            <source>Grant Access</source>
            <translation>접근 허용</translation>
        </message>
        <message>
            <source>Grant Zendrel access to “%1” so it can save the compressed images there.</source>
            <translation>압축된 이미지를 “%1”에 저장할 수 있도록 Zendrel에 접근 권한을 부여하세요.</translation>
        </message>
        <message>
            <source>If something goes wrong, the original is still in the Trash</source>
            <translation>문제가 생겨도 원본은 휴지통에 남아 있습니다</translation>
        </message>
        <message>
            <source>If the output file already exists</source>
            <translation>출력 파일이 이미 있을 때</translation>
        </message>
        <message>
            <source>Image files or folders.</source>
            <translation>이미지 파일 또는 폴더.</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>이미지</translation>
        </message>
        <message>
            <source>In a folder…</source>
            <translation>폴더에 저장…</translation>
        </message>
        <message>
            <source>In place</source>
            <translation>설치됨</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · keeps a copy or uses your default output</source>
            <translation>파일 관리자의 컨텍스트 메뉴 · 사본을 유지하거나 기본 출력 설정을 사용</translation>
        </message>
        <message>
            <source>In the file manager’s context menu · overwrites the originals</source>
            <translation>파일 관리자의 컨텍스트 메뉴 · 원본을 덮어씀</translation>
        </message>
        <message>
            <source>In your folder</source>
            <translation>내 폴더에 있음</translation>
        </message>
        <message>
            <source>In “%1”</source>
            <extracomment>The output goes into the folder of this name</extracomment>
            <translation>“%1”에 저장</translation>
        </message>
        <message>
            <source>Increase</source>
            <translation>늘리기</translation>
        </message>
        <message>
            <source>Integration</source>
            <translation>통합</translation>
        </message>
        <message>
            <source>Inter-frame</source>
            <translation>프레임 간 최적화</translation>
        </message>
        <message>
            <source>KB</source>
            <extracomment>Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").</extracomment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Keep a copy</source>
            <translation>사본 유지</translation>
        </message>
        <message>
            <source>Keep a copy (-min)</source>
            <translation>사본 유지 (-min)</translation>
        </message>
        <message>
            <source>Keep a savings history</source>
            <translation>절감 기록 유지</translation>
        </message>
        <message>
            <source>Keep both</source>
            <translation>둘 다 유지</translation>
        </message>
        <message>
            <source>Keep copyright</source>
            <translation>저작권 정보 유지</translation>
        </message>
        <message>
            <source>Keep everything</source>
            <translation>모두 유지</translation>
        </message>
        <message>
            <source>Keep only the color profile</source>
            <translation>색상 프로필만 유지</translation>
        </message>
        <message>
            <source>Keep original dates</source>
            <translation>원래 날짜 유지</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translation>최근 12개월</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>밝게</translation>
        </message>
        <message>
            <source>Limit the batch to %1 threads</source>
            <translation>일괄 작업을 스레드 %1개로 제한</translation>
        </message>
        <message>
            <source>Limit the batch to 1 thread</source>
            <translation>일괄 작업을 스레드 1개로 제한</translation>
        </message>
        <message>
            <source>Location and camera data removed</source>
            <translation>위치 및 카메라 정보 제거됨</translation>
        </message>
        <message>
            <source>Lossless</source>
            <translation>무손실</translation>
        </message>
        <message>
            <source>Lossless available</source>
            <translation>무손실 가능</translation>
        </message>
        <message>
            <source>Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.</source>
            <translation>무손실 모드는 jpegtran을 사용합니다 — 품질은 바뀌지 않습니다. 손실 모드는 선택한 품질과 크로마 서브샘플링으로 다시 인코딩합니다.</translation>
        </message>
        <message>
            <source>Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.</source>
            <translation>무손실 모드는 pngopt를 사용합니다(Zopfli는 조금 더 줄이지만 느립니다). 손실 모드는 Zendrel 자체 양자화기로 팔레트를 양자화합니다.</translation>
        </message>
        <message>
            <source>Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.</source>
            <translation>프레임 간 최적화로 무손실 재인코딩합니다. 손실 모드는 정지된 불투명 GIF를 선택한 색상 수로 양자화합니다.</translation>
        </message>
        <message>
            <source>Lossless · progressive</source>
            <translation>무손실 · 프로그레시브</translation>
        </message>
        <message>
            <source>Lossy</source>
            <extracomment>Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").</extracomment>
            <translation>손실</translation>
        </message>
        <message>
            <source>Lossy re-encode</source>
            <translation>손실 재인코딩</translation>
        </message>
        <message>
            <source>Lossy where needed.</source>
            <translation>필요하면 손실 압축.</translation>
        </message>
        <message>
            <source>MB</source>
            <extracomment>Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").</extracomment>
            <translation>MB</translation>
        </message>
        <message>
            <source>Makes image files smaller and converts them between formats.</source>
            <translation>이미지 파일을 더 작게 만들고 형식 간에 변환합니다.</translation>
        </message>
        <message>
            <source>Match the system or force light/dark</source>
            <translation>시스템 설정을 따르거나 밝게/어둡게로 고정</translation>
        </message>
        <message>
            <source>Metadata</source>
            <translation>메타데이터</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>모드</translation>
        </message>
        <message>
            <source>Move a copy to the Trash first</source>
            <translation>먼저 사본을 휴지통으로 이동</translation>
        </message>
        <message>
            <source>Naming</source>
            <extracomment>Label before the pattern of the converted files' names, e.g. {name}.webp.</extracomment>
            <translation>이름 지정</translation>
        </message>
        <message>
            <source>Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.</source>
            <translation>Linux용 네이티브 이미지 압축. 기본은 무손실이며, 최신 형식과 재사용 가능한 프로필을 지원합니다 — 100% 이 컴퓨터에서 처리합니다.</translation>
        </message>
        <message>
            <source>Nautilus scripts</source>
            <translation>Nautilus 스크립트</translation>
        </message>
        <message>
            <source>Nautilus scripts added to %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus 스크립트를 %1에 추가했습니다.</translation>
        </message>
        <message>
            <source>Nautilus scripts removed from %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>%1에서 Nautilus 스크립트를 제거했습니다.</translation>
        </message>
        <message>
            <source>New profile</source>
            <translation>새 프로필</translation>
        </message>
        <message>
            <source>No cloud</source>
            <translation>클라우드 없음</translation>
        </message>
        <message>
            <source>No copy is kept</source>
            <translation>사본을 남기지 않음</translation>
        </message>
        <message>
            <source>No file manager answered</source>
            <translation>응답한 파일 관리자가 없습니다</translation>
        </message>
        <message>
            <source>No folders watched yet.</source>
            <translation>아직 감시 중인 폴더가 없습니다.</translation>
        </message>
        <message>
            <source>No images</source>
            <translation>이미지 없음</translation>
        </message>
        <message>
            <source>No images found to compress.</source>
            <translation>압축할 이미지를 찾지 못했습니다.</translation>
        </message>
        <message>
            <source>No images to convert</source>
            <translation>변환할 이미지 없음</translation>
        </message>
        <message>
            <source>No permission to read this folder.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>이 폴더를 읽을 권한이 없습니다.</translation>
        </message>
        <message>
            <source>No program on this computer opened it. The address is:
%1</source>
            <extracomment>After a link found no browser or mail program to open it; %1 is the web address or the mail address.</extracomment>
            <translation>이 컴퓨터에서 링크를 연 프로그램이 없습니다. 주소:
%1</translation>
        </message>
        <message>
            <source>No such file or folder: %1</source>
            <extracomment>A command-line argument names no file or folder; %1 is its path.</extracomment>
            <translation>해당 파일이나 폴더가 없습니다: %1</translation>
        </message>
        <message>
            <source>No tracking</source>
            <translation>추적 없음</translation>
        </message>
        <message>
            <source>No watch folders enabled</source>
            <translation>사용 중인 감시 폴더 없음</translation>
        </message>
        <message>
            <source>Not in place</source>
            <translation>설치 안 됨</translation>
        </message>
        <message>
            <source>Not watched</source>
            <extracomment>A watched folder that is switched on but cannot be watched; the reason is shown below it.</extracomment>
            <translation>감시되지 않음</translation>
        </message>
        <message>
            <source>Nothing that Zendrel added is there to remove.</source>
            <translation>제거할 Zendrel 추가 항목이 없습니다.</translation>
        </message>
        <message>
            <source>Nothing yet. Compress some images and your savings will show up here.</source>
            <translation>아직 없습니다. 이미지를 압축하면 절감량이 여기에 표시됩니다.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>On-device</source>
            <translation>기기 내 처리</translation>
        </message>
        <message>
            <source>On-device · nothing uploaded</source>
            <extracomment>Under the drop title: images are processed on this computer and never sent anywhere.</extracomment>
            <translation>기기 내 처리 · 업로드 없음</translation>
        </message>
        <message>
            <source>Once per session. The warning says whether a copy goes to the Trash</source>
            <translation>세션당 한 번. 사본이 휴지통으로 가는지 경고에 표시됩니다</translation>
        </message>
        <message>
            <source>One warning with the three choices, once per batch</source>
            <translation>일괄 작업마다 한 번, 세 가지 선택지가 있는 경고 표시</translation>
        </message>
        <message>
            <source>Open Zendrel</source>
            <translation>Zendrel 열기</translation>
        </message>
        <message>
            <source>Open a file picker to choose images to compress</source>
            <translation>압축할 이미지를 고르는 파일 선택기 열기</translation>
        </message>
        <message>
            <source>Open…</source>
            <translation>열기…</translation>
        </message>
        <message>
            <source>Optimize</source>
            <translation>최적화</translation>
        </message>
        <message>
            <source>Optimized</source>
            <translation>최적화됨</translation>
        </message>
        <message>
            <source>Original dates</source>
            <translation>원래 날짜</translation>
        </message>
        <message>
            <source>Originals</source>
            <translation>원본</translation>
        </message>
        <message>
            <source>Originals kept.</source>
            <translation>원본은 유지됩니다.</translation>
        </message>
        <message>
            <source>Output</source>
            <extracomment>Spoken name of the toolbar control that says where results are saved.</extracomment>
            <translation>출력</translation>
        </message>
        <message>
            <source>Output mode</source>
            <translation>출력 방식</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>덮어쓰기</translation>
        </message>
        <message>
            <source>Overwrite originals</source>
            <translation>원본 덮어쓰기</translation>
        </message>
        <message>
            <source>Overwrite originals in place</source>
            <translation>원본을 제자리에서 덮어쓰기</translation>
        </message>
        <message>
            <source>Overwrite the original images?</source>
            <translation>원본 이미지를 덮어쓸까요?</translation>
        </message>
        <message>
            <source>Partly in place</source>
            <extracomment>The state of the Nautilus scripts when one is in place and the other's name holds a file of the user's.</extracomment>
            <translation>일부 설치됨</translation>
        </message>
        <message>
            <source>Paused</source>
            <extracomment>A watched folder that is switched off.</extracomment>
            <translation>일시 중지됨</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>성능</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>프리셋</translation>
        </message>
        <message>
            <source>Presets are read-only. Duplicate to make an editable copy.</source>
            <translation>프리셋은 읽기 전용입니다. 복제하면 편집할 수 있는 사본이 만들어집니다.</translation>
        </message>
        <message>
            <source>Privacy</source>
            <translation>개인 정보 보호</translation>
        </message>
        <message>
            <source>Process Again</source>
            <translation>다시 처리</translation>
        </message>
        <message>
            <source>Process these files again?</source>
            <translation>이 파일들을 다시 처리할까요?</translation>
        </message>
        <message>
            <source>Processing…</source>
            <translation>처리 중…</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>프로필</translation>
        </message>
        <message>
            <source>Profile:</source>
            <extracomment>Before the name of the profile a drop will use.</extracomment>
            <translation>프로필:</translation>
        </message>
        <message>
            <source>Profiles</source>
            <translation>프로필</translation>
        </message>
        <message>
            <source>Progressive</source>
            <translation>프로그레시브</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>품질</translation>
        </message>
        <message>
            <source>Quality %1</source>
            <extracomment>The caption of a file re-encoded at a lossy quality, for example "Quality 82".</extracomment>
            <translation>품질 %1</translation>
        </message>
        <message>
            <source>Queued</source>
            <extracomment>State of a file waiting for its turn.</extracomment>
            <translation>대기 중</translation>
        </message>
        <message>
            <source>Quit Zendrel</source>
            <translation>Zendrel 종료</translation>
        </message>
        <message>
            <source>Re-encoded</source>
            <translation>재인코딩됨</translation>
        </message>
        <message>
            <source>Recommended for publishing</source>
            <translation>게시용으로 권장</translation>
        </message>
        <message>
            <source>Recompress with</source>
            <translation>다음으로 다시 압축</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <translation>다시 시작</translation>
        </message>
        <message>
            <source>Relaunch to apply the new language</source>
            <translation>새 언어를 적용하려면 다시 시작하세요</translation>
        </message>
        <message numerus="yes">
            <source>Remove %n from list</source>
            <translation>
                <numerusform>목록에서 %n개 제거</numerusform>
            </translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Takes away the file-manager actions the button above added.</extracomment>
            <translation>제거</translation>
        </message>
        <message>
            <source>Remove folder</source>
            <translation>폴더 제거</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <extracomment>Context menu of the results; %n is the number of selected rows (2 or more).</extracomment>
            <translation>목록에서 제거</translation>
        </message>
        <message>
            <source>Remove location and camera data</source>
            <translation>위치 및 카메라 정보 제거</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>바꾸기</translation>
        </message>
        <message>
            <source>Replaces the originals</source>
            <translation>원본을 덮어씀</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>문제 신고</translation>
        </message>
        <message>
            <source>Requires relaunch to apply</source>
            <translation>다시 시작해야 적용됨</translation>
        </message>
        <message>
            <source>Resized</source>
            <translation>크기 조정됨</translation>
        </message>
        <message>
            <source>Results are in several folders — use Reveal on each row.</source>
            <translation>결과가 여러 폴더에 있습니다 — 각 행에서 “파일 관리자에서 보기”를 사용하세요.</translation>
        </message>
        <message>
            <source>Right-click images or folders in your file manager to compress them without opening the app first.</source>
            <translation>파일 관리자에서 이미지나 폴더를 마우스 오른쪽 버튼으로 클릭하면 앱을 먼저 열지 않고도 압축할 수 있습니다.</translation>
        </message>
        <message>
            <source>Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.</source>
            <translation>파일이나 폴더를 지정하여 zendrel --compress 또는 zendrel --compress-in-place를 실행하거나, 세션 버스의 org.zendrel.Zendrel 서비스를 호출하세요.</translation>
        </message>
        <message>
            <source>Saved in “%1”</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>“%1”에 저장됨</translation>
        </message>
        <message>
            <source>Saved next to each original</source>
            <translation>각 원본 옆에 저장됨</translation>
        </message>
        <message>
            <source>Savings History</source>
            <translation>절감 기록</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Settings (Ctrl+,)</source>
            <translation>설정 (Ctrl+,)</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>설정…</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>파일 관리자에서 보기</translation>
        </message>
        <message>
            <source>Since %1</source>
            <extracomment>The caption of the all-time card; the argument is a month and a year, such as "March 2024".</extracomment>
            <translation>%1부터</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>건너뛰기</translation>
        </message>
        <message>
            <source>Social</source>
            <translation>소셜 미디어</translation>
        </message>
        <message>
            <source>Some originals could not be backed up</source>
            <translation>일부 원본을 백업하지 못했습니다</translation>
        </message>
        <message>
            <source>Stops queued files. Files already being written may still finish.</source>
            <translation>대기 중인 파일을 중지합니다. 이미 저장 중인 파일은 완료될 수 있습니다.</translation>
        </message>
        <message>
            <source>Stored only on this computer. Nothing is uploaded.</source>
            <translation>이 컴퓨터에만 저장됩니다. 아무것도 업로드되지 않습니다.</translation>
        </message>
        <message>
            <source>System</source>
            <translation>시스템</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>시스템 기본값</translation>
        </message>
        <message>
            <source>System-wide</source>
            <translation>시스템 전체</translation>
        </message>
        <message>
            <source>The Dolphin menu is not at %1.</source>
            <extracomment>%1 is a file.</extracomment>
            <translation>Dolphin 메뉴가 %1에 없습니다.</translation>
        </message>
        <message>
            <source>The Dolphin menu was already in place.</source>
            <translation>Dolphin 메뉴가 이미 있습니다.</translation>
        </message>
        <message>
            <source>The Nautilus scripts are not in %1.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Nautilus 스크립트가 %1에 없습니다.</translation>
        </message>
        <message>
            <source>The Nautilus scripts were already in place.</source>
            <translation>Nautilus 스크립트가 이미 있습니다.</translation>
        </message>
        <message>
            <source>The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.</source>
            <translation>이 동작은 Zendrel의 데스크톱 항목, Dolphin 서비스 메뉴, Nautilus 스크립트와 함께 설치됩니다. 일부 파일 관리자는 다시 시작한 후에야 이 동작을 표시합니다.</translation>
        </message>
        <message>
            <source>The files are in:
%1</source>
            <extracomment>After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.</extracomment>
            <translation>파일 위치:
%1</translation>
        </message>
        <message>
            <source>The folder cannot be watched: %1</source>
            <extracomment>Why a watched folder is not watched; %1 is the system's error message.</extracomment>
            <translation>폴더를 감시할 수 없습니다: %1</translation>
        </message>
        <message>
            <source>The folder could not be made.</source>
            <translation>폴더를 만들 수 없습니다.</translation>
        </message>
        <message>
            <source>The folder no longer exists.</source>
            <extracomment>Why a watched folder is not watched.</extracomment>
            <translation>폴더가 더 이상 존재하지 않습니다.</translation>
        </message>
        <message>
            <source>The path is a link, not a folder: links are not watched.</source>
            <extracomment>Why a watched folder is not watched: a symbolic link is at the folder&apos;s path.</extracomment>
            <translation>이 경로는 폴더가 아니라 링크입니다. 링크는 감시하지 않습니다.</translation>
        </message>
        <message>
            <source>The link could not be opened</source>
            <translation>링크를 열 수 없습니다</translation>
        </message>
        <message>
            <source>The new file is written over the old one</source>
            <translation>새 파일로 기존 파일을 덮어씀</translation>
        </message>
        <message>
            <source>The originals will be replaced in place — no copy of the previous image is kept. To keep the originals, switch the output mode to “Keep a copy (-min)”.</source>
            <translation>원본을 제자리에서 대체합니다 — 이전 이미지의 사본은 남지 않습니다. 원본을 유지하려면 출력 방식을 “사본 유지 (-min)”로 바꾸세요.</translation>
        </message>
        <message>
            <source>The originals will be replaced in place. Zendrel will first try to move a copy of each original to the Trash; if any copy cannot be made, you will be told before anything is overwritten.</source>
            <translation>원본을 제자리에서 대체합니다. Zendrel은 먼저 각 원본의 사본을 휴지통으로 옮기려고 시도하며, 사본을 만들 수 없는 파일이 있으면 덮어쓰기 전에 알려 드립니다.</translation>
        </message>
        <message>
            <source>The output folder isn’t available.</source>
            <translation>출력 폴더를 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The output folder isn’t available. Saving a copy next to each original instead.</source>
            <translation>출력 폴더를 사용할 수 없습니다. 대신 각 원본 옆에 사본을 저장합니다.</translation>
        </message>
        <message>
            <source>The output folder “%1” isn’t available.</source>
            <extracomment>%1 is the output folder's name.</extracomment>
            <translation>출력 폴더 “%1”을(를) 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The settings file was damaged, so Zendrel started with its default settings. The damaged file was kept as “%1”.</source>
            <extracomment>%1 is the full path of the damaged settings file, kept under a new name.</extracomment>
            <translation>설정 파일이 손상되어 Zendrel이 기본 설정으로 시작되었습니다. 손상된 파일은 “%1”(으)로 보관되었습니다.</translation>
        </message>
        <message>
            <source>The system's limit of watched folders is reached (fs.inotify.max_user_watches).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.</extracomment>
            <translation>시스템의 감시 폴더 한도에 도달했습니다 (fs.inotify.max_user_watches).</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>테마</translation>
        </message>
        <message>
            <source>There is no home folder to add them to.</source>
            <translation>추가할 홈 폴더가 없습니다.</translation>
        </message>
        <message>
            <source>This deletes the totals of every month. Your images aren’t affected.</source>
            <translation>모든 달의 합계가 삭제됩니다. 이미지에는 영향이 없습니다.</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>이번 달</translation>
        </message>
        <message>
            <source>This year</source>
            <translation>올해</translation>
        </message>
        <message>
            <source>Thread budget</source>
            <translation>스레드 한도</translation>
        </message>
        <message>
            <source>Too many programs are watching folders (fs.inotify.max_user_instances).</source>
            <extracomment>Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.</extracomment>
            <translation>폴더를 감시하는 프로그램이 너무 많습니다 (fs.inotify.max_user_instances).</translation>
        </message>
        <message>
            <source>Tool: %1</source>
            <extracomment>Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".</extracomment>
            <translation>도구: %1</translation>
        </message>
        <message>
            <source>Total change</source>
            <translation>총 변화량</translation>
        </message>
        <message>
            <source>Total grew %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.</extracomment>
            <translation>전체 크기가 %1퍼센트(%2) 늘었습니다. %4개 중 %3개 완료.</translation>
        </message>
        <message>
            <source>Total saved</source>
            <translation>총 절감량</translation>
        </message>
        <message>
            <source>Total saved %1 percent, %2. %3 of %4 done.</source>
            <extracomment>Spoken summary: percent saved, bytes saved, finished rows, all rows.</extracomment>
            <translation>총 %1퍼센트(%2) 절감했습니다. %4개 중 %3개 완료.</translation>
        </message>
        <message>
            <source>Warn before the first batch</source>
            <translation>첫 일괄 작업 전에 경고</translation>
        </message>
        <message>
            <source>Watch</source>
            <extracomment>The button of the folder chooser that starts watching the chosen folder.</extracomment>
            <translation>감시</translation>
        </message>
        <message>
            <source>Watch Folders</source>
            <translation>감시 폴더</translation>
        </message>
        <message>
            <source>Watch Folders always keep both: they work unattended and never replace.</source>
            <translation>감시 폴더는 무인으로 작동하므로 항상 둘 다 유지하며 기존 파일을 바꾸지 않습니다.</translation>
        </message>
        <message>
            <source>Watch Folders…</source>
            <translation>감시 폴더…</translation>
        </message>
        <message>
            <source>Watch folders</source>
            <translation>감시 폴더</translation>
        </message>
        <message>
            <source>Watching</source>
            <translation>감시 중</translation>
        </message>
        <message>
            <source>Watching %1 folders</source>
            <translation>폴더 %1개 감시 중</translation>
        </message>
        <message>
            <source>Watching %1 · processing %2…</source>
            <extracomment>The tray menu's status while watch folders are being processed: folders watched · folders processing.</extracomment>
            <translation>%1개 감시 중 · %2개 처리 중…</translation>
        </message>
        <message>
            <source>Watching 1 folder</source>
            <translation>폴더 1개 감시 중</translation>
        </message>
        <message>
            <source>Web light</source>
            <translation>웹 경량</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>웹사이트</translation>
        </message>
        <message>
            <source>When overwriting originals</source>
            <translation>원본을 덮어쓸 때</translation>
        </message>
        <message>
            <source>When the output is “Overwrite originals”.</source>
            <translation>출력 방식이 “원본 덮어쓰기”일 때.</translation>
        </message>
        <message>
            <source>When you drop</source>
            <translation>끌어다 놓을 때</translation>
        </message>
        <message>
            <source>Where to save</source>
            <translation>저장 위치</translation>
        </message>
        <message>
            <source>With a copy in the Trash</source>
            <translation>휴지통에 사본 보관</translation>
        </message>
        <message>
            <source>Your images, lighter. Effortlessly.</source>
            <translation>이미지는 더 가볍게. 손쉽게.</translation>
        </message>
        <message>
            <source>Your settings could not be read</source>
            <extracomment>The title of the alert shown at start when the settings file could not be read.</extracomment>
            <translation>설정을 읽을 수 없습니다</translation>
        </message>
        <message>
            <source>Zendrel Window</source>
            <translation>Zendrel 창</translation>
        </message>
        <message>
            <source>Zopfli max effort</source>
            <translation>Zopfli 최대 강도</translation>
        </message>
        <message>
            <source>all metadata</source>
            <translation>모든 메타데이터</translation>
        </message>
        <message>
            <source>already minimal</source>
            <extracomment>Tool line of a file that could not be made smaller.</extracomment>
            <translation>이미 최소</translation>
        </message>
        <message>
            <source>always on</source>
            <translation>항상 켜짐</translation>
        </message>
        <message>
            <source>color only</source>
            <translation>색상만</translation>
        </message>
        <message>
            <source>copyright kept</source>
            <translation>저작권 유지</translation>
        </message>
        <message>
            <source>dates</source>
            <extracomment>Output chip part shown while files keep their original dates.</extracomment>
            <translation>날짜</translation>
        </message>
        <message>
            <source>lossy only</source>
            <translation>손실 모드 전용</translation>
        </message>
        <message>
            <source>no GPS</source>
            <extracomment>Short label on the output chip: location and camera data are removed</extracomment>
            <translation>GPS 없음</translation>
        </message>
        <message>
            <source>or choose files…</source>
            <translation>또는 파일 선택…</translation>
        </message>
        <message>
            <source>per-format settings</source>
            <translation>형식별 설정</translation>
        </message>
        <message>
            <source>photo-min.jpg → photo-min1.jpg, photo-min2.jpg…</source>
            <translation>사진-min.jpg → 사진-min1.jpg, 사진-min2.jpg…</translation>
        </message>
        <message>
            <source>photo.jpg → photo-min.jpg</source>
            <translation>사진.jpg → 사진-min.jpg</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>절감</translation>
        </message>
        <message>
            <source>unknown</source>
            <extracomment>Spoken in place of the error message of a failed file that has none.</extracomment>
            <translation>알 수 없음</translation>
        </message>
        <message>
            <source>Converting to the same format</source>
            <extracomment>Title of the question before converting images to the format they already have.</extracomment>
            <translation>같은 형식으로 변환</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” saves the converted image under a new numbered name.</source>
            <translation>
                <numerusform>이미지 %n개가 이미 이 형식이며, 변환은 원본을 덮어쓰지 않습니다. “둘 다 유지”를 선택하면 변환된 이미지를 번호가 붙은 새 이름으로 저장합니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>Quitting (Ctrl+Q, or the signal TERM, INT or HUP) cancels the work in progress and waits up to five seconds for it; a second signal ends the wait at once. The exit status is 1 when work was still running as the wait ended, whatever ended it, or when --compress or --compress-in-place found no images; otherwise 0.</source>
            <translation>종료(Ctrl+Q 또는 TERM, INT, HUP 신호)하면 진행 중인 작업을 취소하고 최대 5초 동안 기다립니다. 두 번째 신호를 받으면 곧바로 기다림을 끝냅니다. 기다림이 끝날 때 아직 실행 중인 작업이 있었다면(무엇이 기다림을 끝냈든) 또는 --compress나 --compress-in-place가 이미지를 찾지 못했다면 종료 상태는 1이고, 그렇지 않으면 0입니다.</translation>
        </message>
        <message>
            <source>Not a file on this computer: %1</source>
            <extracomment>A request named something that is no file of this computer: a web address, a file of another machine, a malformed file address. %1 is what it named, as given.</extracomment>
            <translation>이 컴퓨터의 파일이 아닙니다: %1</translation>
        </message>
        <message>
            <source>This folder cannot be chosen from here:</source>
            <extracomment>The folder chooser&apos;s warning about a chosen folder it cannot pass on; why follows on a line of its own.</extracomment>
            <translation>이 폴더는 여기서 선택할 수 없습니다:</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like another folder&apos;s beside it. Rename one of the two.</source>
            <extracomment>The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.</extracomment>
            <translation>“%1”: 이름이 올바른 UTF-8이 아니어서, 폴더 선택기가 옆에 있는 다른 폴더의 이름과 같은 표기로 넘깁니다. 둘 중 하나의 이름을 바꾸세요.</translation>
        </message>
        <message>
            <source>These files cannot be opened from here:</source>
            <extracomment>The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.</extracomment>
            <translation>이 파일들은 여기에서 열 수 없습니다:</translation>
        </message>
        <message>
            <source>“%1” added to %2.</source>
            <extracomment>%1 is the name of one Nautilus script, %2 a folder. The other script's name holds a file of the user's.</extracomment>
            <translation>“%1”을(를) %2에 추가했습니다.</translation>
        </message>
        <message>
            <source>“%1” in %2 is not Zendrel’s; it was left as it is.</source>
            <extracomment>%1 is a file name, %2 a folder. The file there was not made by Zendrel.</extracomment>
            <translation>%2의 “%1”은(는) Zendrel의 파일이 아니므로 그대로 두었습니다.</translation>
        </message>
        <message>
            <source>“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another file's. Drop the file on the window instead, or rename it.</source>
            <extracomment>The open panel refuses a chosen file. %1 is its name as the file chooser showed it.</extracomment>
            <translation>“%1”: 이름이 올바른 UTF-8이 아니어서 파일 선택기가 다른 파일의 이름과 같은 표기로 전달합니다. 대신 파일을 창에 끌어다 놓거나 이름을 바꾸세요.</translation>
        </message>
        <message>
            <source>MMMM yyyy</source>
            <extracomment>How the caption "Since %1" writes a month and its year, as a date pattern: MMMM is the month's full name (as a date writes it: Russian "марта"), M its number, yyyy the year; text in single quotes stays as it is.</extracomment>
            <translation>yyyy년 M월</translation>
        </message>
        <message>
            <source>The exit status is 2, and nothing is done, when the command line cannot be used: an unknown option, --compress together with --compress-in-place, or an argument that is not a local file or folder.</source>
            <translation>명령줄을 사용할 수 없으면(알 수 없는 옵션, --compress와 --compress-in-place를 함께 쓴 경우, 로컬 파일이나 폴더가 아닌 인수) 아무것도 하지 않고 종료 상태 2로 끝납니다.</translation>
        </message>
        <message>
            <source>files</source>
            <extracomment>The name of the files given on the command line, as the help lists it under "Arguments:".</extracomment>
            <translation>파일</translation>
        </message>
        <message>
            <source>[FILES...]</source>
            <extracomment>The files in the command line's usage line ("Usage: zendrel [options] [FILES...]"): keep the brackets and the dots.</extracomment>
            <translation>[파일...]</translation>
        </message>
        <message numerus="yes">
            <source>%n image(s) already have this format, and a conversion never writes over its original. “Keep both” encodes each again and saves it under a new numbered name only when that makes it smaller; the others are not converted.</source>
            <extracomment>Images converted to the format they have are only encoded again (HEIC to HEIC, for one).</extracomment>
            <translation>
                <numerusform>이미지 %n개가 이미 이 형식이며, 변환은 원본을 덮어쓰지 않습니다. “둘 다 유지”를 선택하면 각 이미지를 다시 인코딩하여 더 작아질 때만 번호가 붙은 새 이름으로 저장하고, 나머지는 변환하지 않습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not converted: the image is already %1, and encoding it again would not make it smaller.</source>
            <extracomment>A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).</extracomment>
            <translation>변환하지 않음: 이미지가 이미 %1 형식이며, 다시 인코딩해도 더 작아지지 않습니다.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead, and saves an image encoded again in its own format only when that makes it smaller.</source>
            <extracomment>After sentences on converted images; "its own format" is the format an image already has (HEIC to HEIC, for one).</extracomment>
            <translation>“둘 다 유지”를 선택하면 대신 새 파일에 번호를 붙이고, 같은 형식으로 다시 인코딩한 이미지는 더 작아질 때만 저장합니다.</translation>
        </message>
        <message>
            <source>“Keep both” numbers the new files instead.</source>
            <extracomment>After sentences on converted images that would replace a file or have the format already.</extracomment>
            <translation>“둘 다 유지”를 선택하면 대신 새 파일에 번호를 붙입니다.</translation>
        </message>
    </context>
</TS>
