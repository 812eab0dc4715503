<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Tùy chỉnh</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>Đã xảy ra lỗi không mong muốn khi cập nhật điều khiển.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Mặc định</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Đã xuất sơ đồ thành công</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Đã nhập sơ đồ thành công</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>Hiện chưa có sơ đồ điều khiển nào cho ứng dụng này.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>Đã cập nhật CFG</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>Gọi lại</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>Tâm ngắm</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Tâm ngắm</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Chữ thập</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Chấm</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Chữ thập và chấm</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Vòng tròn</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Ảnh riêng</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Hiện tâm ngắm</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Màu</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Kích thước</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Độ mờ</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Chọn ảnh…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>Kích thước ảnh quá lớn</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Hình ảnh</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Giữ lại phím</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>Phím điều hướng</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Cuộn ở cạnh</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Nhìn tự do</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>Khóa con trỏ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>Phím điều hướng MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>Tướng</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>Kỹ năng MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>Kỹ năng MOBA</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Loại bán kính</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Thu phóng bằng chuột</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>Con trỏ gốc</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>Ngắm</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Nhìn xung quanh</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Bắn</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>Xoay</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>Tập lệnh</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Sửa</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>Cuộn</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Phím gốc</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Cuộn thông minh</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>Trạng thái</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>Vuốt</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>Chạm</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>Chạm lặp lại</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>Nghiêng</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>Trình chỉnh sửa điều khiển</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Đã lưu thay đổi</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Đã đặt lại điều khiển</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Nhập tên</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>Đã có sơ đồ mang tên này</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>Chạm</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>Chạm lặp lại</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>Phím điều hướng</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Ngắm</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>Vuốt</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Thu phóng</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Xoay</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Nghiêng</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>Nhìn tự do</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Cuộn</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Cuộn ở cạnh</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Thu phóng bằng chuột</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>Phím điều hướng MOBA</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>Kỹ năng MOBA</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Cuộn thông minh</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>Tập lệnh</translation>
        </message>
        <message>
            <source>State</source>
            <translation>Trạng thái</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>Gọi lại</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>Khóa con trỏ</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>Con trỏ gốc</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>Giữ lại phím</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Phím gốc</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Sơ đồ</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>Không có sơ đồ</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Mới</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Nhân bản</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Đổi tên</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Xóa</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Bàn phím</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Tay cầm chơi game</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Kéo một điều khiển vào hình</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Nhập</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Xuất</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Cập nhật</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Mở thư mục</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Đặt lại</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>Tải xuống điều khiển mới nhất cho ứng dụng này? Các thay đổi chưa lưu sẽ bị mất.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Đang cập nhật…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Chọn tệp điều khiển</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Tệp cfg (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>Không thể nhập tệp này: đây không phải là tệp điều khiển của phiên bản này.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>Tên không được chứa %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>Chưa kết nối tay cầm</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>Thu phóng</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>Cần trái</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Cần phải</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS lên</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS xuống</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS trái</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS phải</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS lên</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS xuống</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS trái</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS phải</translation>
        </message>
        <message>
            <source>Delete key</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesExportWindow</name>
        <message>
            <source>Export schemes</source>
            <translation>Xuất sơ đồ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Xuất</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>Lưu sơ đồ thành</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Tệp cfg (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>Nhập sơ đồ</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>Đã có sơ đồ mang tên này. Nhập với tên</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>Tên này đã được dùng hoặc đang trống</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Nhập</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>Tập lệnh</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>Mỗi dòng một lệnh. Nhấp vào hình, rồi nhấp chuột phải vào một điểm để chèn vị trí của điểm đó.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>Tập lệnh có một lệnh không xác định.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Dán</translation>
        </message>
    </context>
    <context>
        <name>LsgGameRoomChatWindow</name>
        <message>
            <source>GameRoom</source>
            <translation>GameRoom</translation>
        </message>
        <message>
            <source>1 viewer</source>
            <translation>1 người xem</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>%1 người xem</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>Bật tiếng luồng phát</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Tắt tiếng luồng phát</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Sao chép</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>Chưa có tin nhắn nào</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Nói gì đó</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Gửi</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Phản hồi</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Kết thúc GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>Khoảnh khắc cần đám mây Lumio, hiện không thể kết nối</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>Xuất macro</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tất cả</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>Không có macro để xuất</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Xuất</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>Xuất macro đến</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>Đã bắt đầu</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Đã dừng</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Đã hoàn tất</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Đã tạm dừng</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Thất bại</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Tên không được để trống</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Đã có macro cùng tên</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Tên macro không được chứa các ký tự sau</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Đây là tên tệp dành riêng</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Đã có thư mục cùng tên</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Nhập macro</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>Các macro này đã tồn tại. Hãy thay thế hoặc nhập với tên mới.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Thay thế</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Đổi tên</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>Các tệp này không phải là macro và không được nhập:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Nhập</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>Trình quản lý macro</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tất cả</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Gần đây</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Tìm kiếm</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>Các macro bạn phát sẽ hiển thị ở đây</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>Chưa có macro nào. Hãy ghi một macro để phát lại thao tác của bạn trong trò chơi.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Phát</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Xóa thư mục</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Xóa</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Ghi macro mới</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>Thư mục mới</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Mở thư mục</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Tên không được để trống</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Đã có macro cùng tên</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Tên macro không được chứa các ký tự sau</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>Đã nhập thành công %1 macro.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Đã xuất macro thành công.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Đây là tên tệp dành riêng</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>Đã nhập thành công %1 macro.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Đã hợp nhất macro thành công</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Đã có thư mục cùng tên</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>Tên thư mục không được chứa các ký tự sau</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>Phím tắt này đã được sử dụng</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Nhật ký</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Sửa macro đã gộp</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Cài đặt</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>Hoạt động macro của mọi phiên bản hiển thị tại đây</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Gộp</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Lên lịch</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Nhập</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Xuất</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Nhập macro</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>Tệp JSON (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Đang đọc các tệp macro…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>Cài đặt của %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Lặp lại</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>Theo số lần</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>Theo thời gian</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>Cho đến khi dừng</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Số vòng lặp</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Phút</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Khoảng cách (giây)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Tốc độ</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Phát khi trình phát khởi động</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Khởi động lại trình phát mỗi (phút)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Dừng khi ở màn hình chính</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>Không hiển thị cửa sổ này khi hoàn tất</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Phím tắt</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Nhấn các phím</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Không có</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>Không có phím tắt</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>Bạn không thể tạo thêm thư mục con</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Trình lên lịch macro</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Một lần</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 ngày</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 giờ</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 phút</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 giây</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>Mỗi %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>Lịch mới</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>Không có lịch nào. Hãy thêm lịch để phát macro vào thời điểm đã định.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>Xóa lịch này?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Sửa</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Xóa</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Ngày</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Giờ</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Lặp lại mỗi</translation>
        </message>
        <message>
            <source>d</source>
            <translation>ngày</translation>
        </message>
        <message>
            <source>h</source>
            <translation>giờ</translation>
        </message>
        <message>
            <source>min</source>
            <translation>phút</translation>
        </message>
        <message>
            <source>s</source>
            <translation>giây</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Lên lịch</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Lưu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Tên không được để trống</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Đã có macro cùng tên</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Tên macro không được chứa các ký tự sau</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Đây là tên tệp dành riêng</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Đã có thư mục cùng tên</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Sửa macro đã gộp</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Gộp macro</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Tên</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Thêm</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Thêm các macro cần chạy theo thứ tự</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Số vòng lặp</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Khoảng cách (giây)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Độ trễ (giây)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Tốc độ</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Xóa</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Gộp</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Cập nhật</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Hợp nhất: chắc chắn?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>Hợp nhất</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Nhóm</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Tách</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Thao tác đồng bộ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Thao tác nhập của bạn trong phiên bản này được lặp lại ở các phiên bản bên dưới.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Chọn các phiên bản lặp lại thao tác nhập của bạn trong phiên bản này.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>Không có phiên bản nào khác đang chạy. Hãy khởi động một phiên bản để đồng bộ.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Dừng đồng bộ</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Bắt đầu đồng bộ</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>Giới thiệu</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Không thể kiểm tra bản cập nhật.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>Đã có phiên bản %1.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 đã là bản mới nhất.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Phiên bản %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Hệ thống</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, bộ nhớ %2 MB, %3 bộ xử lý</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Cập nhật</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>Tính năng kiểm tra bản cập nhật chưa có trong phiên bản này.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Kiểm tra bản cập nhật</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Ảnh hệ thống không xác định</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>Kiểm tra cập nhật cần đám mây của sản phẩm, và chưa có địa chỉ đám mây nào được cấu hình.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Quảng cáo</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Chơi ngay</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Nâng cao</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Không thể thay đổi cài đặt trong Android.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Lưu thay đổi và khởi động lại để hoàn tất.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>Không thể chuyển ABI</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Cầu gỡ lỗi Android</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Cầu gỡ lỗi Android (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>Cho phép công cụ phát triển kết nối với Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Bộ nhớ</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Chia sẻ các trang bộ nhớ giống nhau</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Thu hồi bộ nhớ mà Android không dùng</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Hoán đổi bộ nhớ ra đĩa</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Kiến trúc ứng dụng được hỗ trợ</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>Chưa được báo cáo cho phiên bản này</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Đã lưu thay đổi</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Gỡ lỗi đầu vào</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Hiển thị số lần nhấn</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android đánh dấu mọi lần chạm trên màn hình.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>Vị trí con trỏ</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android hiển thị vị trí và đường đi của mọi lần chạm.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>Tự động tải xuống bằng %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Tải %1 để có trải nghiệm tốt hơn</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Tải xuống thủ công từ trang chính thức của chúng tôi</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>Thiết bị</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Âm thanh</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Loa</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>Tính năng chọn thiết bị chưa có trong phiên bản này.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Micrô</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Phát âm thanh mỗi lần chạm</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Máy ảnh</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>Thiết bị này không được hỗ trợ</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Mặc định hệ thống</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Cảnh báo hiệu năng</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 hiện chỉ được dùng 1 lõi CPU trên máy tính của bạn. Hãy đọc Câu hỏi thường gặp để biết cách khắc phục.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>Đọc Câu hỏi thường gặp</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>Không thể khởi động trình quản lý phiên bản</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord không chạy trên máy tính này: không thể hiển thị trò chơi bạn đang chơi ở đó</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>Không thể khởi động công cụ sao lưu</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Đang khởi động Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>Không thể mở trình duyệt</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>Thẻ mới</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Đóng thẻ</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Quay lại</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Tiến</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Tải lại</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>Không có thẻ nào đang mở</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Đóng trình duyệt</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Đang tải xuống %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>Đã tải xuống %1</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>Không tải xuống được %1: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Mở thư mục</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>Không thể mở cửa sổ trò chuyện</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>Thu nhỏ</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>Không có Internet</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Vui lòng kiểm tra kết nối Internet</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Thử lại</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Sửa chữa thành công</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Giờ bạn có thể khởi động Tarvix.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Đã xảy ra lỗi</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Vui lòng liên hệ %1 để được hỗ trợ thêm.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Đồng ý</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Đang sửa chữa nhỏ</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>Chỉ thêm chút nữa thôi, sẽ xong ngay.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>Điện thoại</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Hồ sơ thiết bị</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Mẫu điện thoại</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>Không thể tải danh sách mẫu điện thoại.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Điện thoại mà Android và ứng dụng nhìn thấy.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Mạng di động</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>Nhà sản xuất tùy chỉnh</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>Thương hiệu tùy chỉnh</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>Mẫu tùy chỉnh</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Quyền root</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Bật quyền root</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Cho phép ứng dụng chạy với quyền quản trị trong Android.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>Phiên bản này không cung cấp quyền root.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>Mặc định hệ thống</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Chế độ tiết kiệm</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Giảm tốc độ khung hình của trò chơi để tiết kiệm điện và thời gian xử lý.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Tốc độ khung hình</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Âm thanh trò chơi</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>Đóng %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>Bạn có muốn thử những trò chơi phổ biến này trước khi rời đi không?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>Luôn mở ứng dụng này ở chế độ toàn màn hình</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Điều khiển trò chơi</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Sơ đồ điều khiển</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>Ứng dụng này không có điều khiển trò chơi.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Ánh xạ phím</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Hiển thị điều khiển trên màn hình</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Độ mờ</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Hiển thị điều khiển tay cầm</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Độ nhạy chuột</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Cài đặt trò chơi</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Toàn màn hình</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Mở mọi ứng dụng ở chế độ toàn màn hình</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Mở toàn màn hình theo từng ứng dụng</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>Một công tắc cho mỗi trò chơi đã cài.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>Danh sách trò chơi đã cài chưa có trong phiên bản này.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Phím Esc</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc thoát chế độ toàn màn hình</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc giải phóng con trỏ chuột đã khóa</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>Tay cầm chơi game</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>Phát hiện tay cầm</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>Tay cầm điều khiển trò chơi thông qua sơ đồ phím của chúng.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Thông báo khi tay cầm được kết nối</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Rung</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Chuyển rung của trò chơi sang tay cầm.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Hỗ trợ tay cầm gốc</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Giao tay cầm cho các trò chơi tự hỗ trợ tay cầm.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Tắt</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Bật</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Tự động</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Cửa sổ bật lên Fle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Cài đặt từ Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Bạn sẽ được chuyển đến Google Play, hãy đăng nhập bằng tài khoản Google mong muốn để tải xuống</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Đã xảy ra lỗi</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>Đã xảy ra sự cố khi kết nối mạng. Vui lòng thử lại sau.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Đồng ý</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>Trình quản lý phương tiện</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>Đang tải khoảnh khắc lên tài khoản Lumio của bạn</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Đang tải bản ghi lên tài khoản Lumio của bạn</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>Tên video không được để trống</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>Tên video không được chứa các ký tự sau:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>Tên video không được là tên tệp dành riêng</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>Đã có video cùng tên</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>Không thể đổi tên tệp video</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>Đã ghi %1 khoảnh khắc</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 bản ghi</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Ảnh chụp màn hình</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Mở thư mục đám mây</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Khoảnh khắc</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Bản ghi</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>Chưa có khoảnh khắc nào</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>Chưa có bản ghi nào</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Tải thêm</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>Ảnh chụp màn hình được lưu trong thư viện Android và trong một thư mục trên máy tính này.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Mở trong Android</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Mở thư mục</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Thử tải lên lại</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Phát</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Đổi tên</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>Mở trên đám mây</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>Tải lên đám mây</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Mở tệp cục bộ</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Xóa</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Tùy chọn</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Ngôn ngữ</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Ngôn ngữ của trình phát và của Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Ngôn ngữ hệ thống</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Thông báo</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Hiển thị thông báo Android trên màn hình nền</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Ẩn thông báo sau vài giây</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Cửa sổ</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Giữ trình phát nằm trên các cửa sổ khác</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Hiển thị thanh bên</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Tạo lối tắt trên màn hình nền cho trò chơi đã cài</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Chia sẻ</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Hiển thị trò chơi tôi đang chơi trên Discord</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Cho phép quảng cáo</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Quảng cáo giúp %1 luôn miễn phí.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Thư mục phương tiện</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Ảnh/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Thay đổi</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Chọn thư mục phương tiện</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Thông báo đẩy</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>Những tin tức và ưu đãi %1 có thể gửi cho bạn.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Quản lý</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>Chương trình dịch vụ %1 chưa được cài đặt.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Đề xuất đăng nhập Google khi trò chơi bắt đầu</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Cho phép Android mở thư mục Tài liệu và Hình ảnh của tôi</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Có hiệu lực sau khi khởi động lại.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Nơi lưu ảnh chụp màn hình.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>Dịch màn hình</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Không thể dịch màn hình</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Kiểm tra kết nối internet rồi thử lại.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Thử lại</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Đang dịch màn hình…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>Chưa có bản dịch</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Được dịch bởi đám mây: văn bản có thể khác với trong trò chơi.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Dịch lại</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Hiệu năng</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Hiển thị</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Đồ họa</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Cài đặt trò chơi</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Thiết bị</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Tay cầm chơi game</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Tùy chọn</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Điện thoại</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Phím tắt</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>Dữ liệu người dùng</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Nâng cao</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Giới thiệu</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Phím tắt</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Ẩn hoặc hiện trình phát</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Mở cài đặt</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Toàn màn hình</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Màn hình chính</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Quay lại</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Ứng dụng gần đây</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Xoay</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Lắc</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>Tăng âm lượng</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Giảm âm lượng</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Tắt hoặc bật tiếng</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Chụp màn hình</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Quay màn hình</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Ghi lại khoảnh khắc</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Mở thư mục phương tiện</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>Cài đặt tệp APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Mở trình chỉnh sửa điều khiển</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Bật hoặc tắt điều khiển trò chơi</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Hiện hoặc ẩn điều khiển trên màn hình</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Khóa hoặc giải phóng con trỏ chuột</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Mở trình ghi macro</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Tạm dừng hoặc phát macro</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Mở thao tác đồng bộ</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Bắt đầu hoặc dừng thao tác đồng bộ</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Mở trình quản lý phiên bản</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Đặt vị trí</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Dịch màn hình</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Bật hoặc tắt chế độ tiết kiệm</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Bật hoặc tắt chế độ máy bay</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Giải phóng bộ nhớ</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Nút giữa</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Nút chuột 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Nút chuột 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Phím tắt này đã được dùng cho thao tác khác</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Nhấn phím</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Phím tắt mặc định</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Khôi phục mặc định</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>Xem tại đây.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Đã bật điều khiển trò chơi</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Đã tắt điều khiển trò chơi</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>Chọn tệp APK</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Ứng dụng Android (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Âm lượng</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Toàn màn hình</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Mở khóa con trỏ chuột</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Khóa con trỏ chuột</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Trình chỉnh sửa điều khiển</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>Cài đặt APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Chụp màn hình</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Trình quản lý phương tiện</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Xoay</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Lắc</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Chế độ máy bay: bật</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Chế độ máy bay: tắt</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Chế độ tiết kiệm: bật</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Chế độ tiết kiệm: tắt</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Giải phóng bộ nhớ</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Cài đặt</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Chơi toàn màn hình từ đây.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Điều khiển trò chơi</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: đang phát trực tiếp</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Phát trực tiếp</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Trình ghi macro</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Thao tác đồng bộ</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Trò chuyện với trợ lý</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Hướng của trò chơi</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>Lưu ảnh chụp màn hình ở đâu?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>Ảnh chụp màn hình được lưu tại %1. Giữ thư mục này hoặc chọn thư mục khác.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Dùng thư mục hiện tại</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Chọn thư mục</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>Không thể lưu ảnh chụp màn hình vào thư mục này. Hãy chọn thư mục khác.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Chọn thư mục ảnh chụp màn hình</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>Tạo GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>Tạo GameRoom của bạn</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>Người xem sẽ thấy tên này trong cuộc trò chuyện.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Tên của bạn</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Phát trực tiếp</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Phát trực tiếp trò chơi của bạn</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Mở một GameRoom cho trò chơi bạn đang chơi. Người xem tham gia qua liên kết, xem bạn chơi, trò chuyện với bạn và thậm chí có thể nhấn phím trong trò chơi của bạn.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Tiếp tục</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>Phát trực tiếp</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>Chưa thể phát trực tiếp trò chơi này</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>Chỉ một số trò chơi được hỗ trợ phát trực tiếp. Hãy mở một trong số đó để tạo GameRoom.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>Xem các trò chơi được hỗ trợ</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>Chia sẻ GameRoom của bạn</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>GameRoom của bạn đang phát trực tiếp</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Tổ chức bởi %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Chia sẻ liên kết này với người xem của bạn:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Sao chép</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Tiếp tục</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Đóng Tarvix?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>Các ứng dụng đang chạy sẽ dừng và tiến trình chưa lưu có thể bị mất.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Trợ giúp</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Thu nhỏ</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Khôi phục</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Phóng to</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Luôn ở trên cùng</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Trình phát mini</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Đang thu thập báo cáo sự cố…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Báo cáo sự cố</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Đã tạm dừng ghi</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Đang ghi</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Vòng lặp %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Tiếp tục</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Tạm dừng</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Dừng</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Đã đồng bộ với phiên bản khác</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Đã tạm dừng đồng bộ</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Đang đồng bộ</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Tiếp tục đồng bộ</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Tạm dừng đồng bộ</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Dừng đồng bộ</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>Bạn thấy %1 thế nào?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>Một phút của bạn giúp chúng tôi cải thiện trải nghiệm chơi.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Gửi phản hồi</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Để sau</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Cảnh báo hiệu năng</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Chơi và nhận thưởng</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>Dữ liệu người dùng</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Dung lượng đĩa</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Giải phóng dung lượng đĩa</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Nén đĩa của phiên bản; phiên bản sẽ khởi động lại.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>Tính năng nén đĩa chưa có trong phiên bản này.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Giải phóng dung lượng</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sao lưu</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Sao lưu và khôi phục</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Lưu ứng dụng và dữ liệu của phiên bản vào tệp hoặc khôi phục lại.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>Tính năng sao lưu và khôi phục chưa có trong phiên bản này.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Sao lưu</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>Không đủ dung lượng ổ đĩa</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>Kiểm tra định dạng ổ đĩa cần %1 GB trống trên %2. Hãy giải phóng dung lượng rồi thử lại.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Đồng ý</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Kiểm tra định dạng ổ đĩa</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>Ổ đĩa của các phiên bản được chuyển sang định dạng hiện tại, cần khoảng %1 GB trên %2. Các phiên bản sẽ đóng trong khi chạy.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Bắt đầu</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Để sau</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Chuyển ổ đĩa của các phiên bản sang định dạng hiện tại: cần %1 GB trống trên %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Kiểm tra định dạng</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Khôi phục</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>Bật tiếng</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Tắt tiếng</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Tắt tiếng mọi phiên bản</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>Thư mục mới</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Lỗi</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>Rất tiếc! Có vẻ %1 đã gặp trục trặc và không thể khởi chạy. Vui lòng xem bài viết hỗ trợ của chúng tôi để biết mẹo khắc phục sự cố. Nếu sự cố vẫn tiếp diễn, đội ngũ hỗ trợ luôn sẵn sàng giúp bạn.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>Xem bài viết</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Không thể khởi chạy</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>Để dùng %1, vui lòng tắt Hyper-V trước.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Xem Câu hỏi thường gặp</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Thoát</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Lỗi: Ảo hóa đang tắt</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>Ảo hóa hỗ trợ phần cứng đang bị tắt trên hệ thống của bạn. %1 cần tính năng này để chạy đúng cách, vì vậy chúng tôi khuyên bạn nên bật nó. Nếu không thể bật ảo hóa, hãy thử tải %1 bản 32 bit.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Bật ảo hóa phần cứng</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Khuyên dùng</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>Tải %1 - 32 bit</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Có thể gặp vấn đề về hiệu năng</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Cài đặt hệ thống không tương thích</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>Vui lòng bật ảo hóa để bắt đầu dùng %1 Loft Player.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Tìm hiểu thêm</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Cài đặt Windows không tương thích</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>Để khởi chạy %1, bạn có thể thay đổi cài đặt Windows hoặc cài phiên bản mới của %1. Phần Câu hỏi thường gặp của chúng tôi giải thích chi tiết các lựa chọn.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Xem Câu hỏi thường gặp</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>Không thể khởi động %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>Vui lòng giải phóng dung lượng đĩa để tiếp tục dùng %1.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>Xem bài viết</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>Thoát %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>Cần sửa chữa nhỏ trước khi có thể khởi chạy.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Sửa ngay</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Tắt đột ngột. Vui lòng gửi báo cáo sự cố.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Báo cáo sự cố</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Sắp hết dung lượng đĩa</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>Máy tính của bạn đã hết dung lượng đĩa. Vui lòng giải phóng bớt dung lượng để tiếp tục dùng %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Đồng ý</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Sắp hết bộ nhớ</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> Máy tính của bạn sắp hết RAM. Vui lòng đóng bớt vài ứng dụng để tiếp tục dùng %1.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Tìm hiểu thêm</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>Không thể thực hiện thay đổi</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 không thể hoàn tất các thay đổi cần thiết để khởi chạy. Vui lòng giải phóng bớt dung lượng đĩa, đóng các phiên bản khác rồi thử lại.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 đang thực hiện một số thay đổi</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Cần thay đổi để khởi chạy</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>%1 cần thực hiện một số thay đổi để khởi chạy vì một số tệp Windows của bạn vừa được cập nhật. Việc khắc phục có thể mất vài phút.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Tiếp tục</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>Máy tính của bạn sắp hết dung lượng đĩa. Vui lòng giải phóng bớt dung lượng để tiếp tục dùng %1.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>Máy tính của bạn đã hết dung lượng đĩa. Vui lòng giải phóng dung lượng đĩa để tiếp tục dùng %1.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Chọn tệp</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Chọn tệp</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Chọn thư mục</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Đã lưu ảnh chụp màn hình.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>Không thể cài đặt APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>Tệp APK này không tương thích với phiên bản %1 bạn đang dùng. Bài viết bên dưới có cách khắc phục.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>Không thể đọc tệp cấu hình.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>Không thể khởi động %1</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>Vui lòng đợi quá trình dọn dẹp đĩa hoàn tất trước khi khởi chạy %1.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 không thể khởi động</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>Vui lòng đợi quá trình kiểm tra định dạng đĩa hoàn tất trước khi khởi chạy %1.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>Không thể khởi chạy %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>Vui lòng đợi quá trình sao lưu và khôi phục hoàn tất trước khi khởi chạy %1.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Đã xảy ra lỗi không mong muốn (Mã lỗi: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>Lỗi khi khởi động %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Một số cấu hình Windows đang gây ảnh hưởng đến %1. Để khắc phục, hãy xem hướng dẫn chi tiết của chúng tôi.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Đọc bài viết</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Không thể khởi tạo đồ họa.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>Không thể khởi chạy %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1 không thể khởi động do sự cố liên quan đến đồ họa. Nhấp "Xem bài viết" để xem các cách khắc phục.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>Máy tính của bạn đã hết dung lượng đĩa. Vui lòng giải phóng bớt dung lượng để cài đặt APK.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Mở</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Cần khởi động lại</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>Bạn nên khởi động lại %1 vì đã bật chế độ máy bay trong thời gian dài.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Khởi động lại</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Không hiển thị lại</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>Không chụp được ảnh màn hình: Android không phản hồi.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android chưa cài đặt xong %1.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android chưa nhập xong các tệp.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>Đang xử lý khoảnh khắc, không thể lưu khoảnh khắc mới</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>Đang xử lý khoảnh khắc</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Video của bạn đã được lưu.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Cần thêm tệp</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>Trò chơi này cần phiên bản Android khác. Vui lòng chọn cách tải xuống.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Đăng nhập vào tài khoản Tarvix của bạn</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Đăng nhập</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Đăng xuất</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Tài khoản</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Kiểm tra trình duyệt của bạn</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Hoàn tất đăng nhập từ trình duyệt web của bạn</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Thử lại</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>Không thấy thẻ trình duyệt? Hãy thử lại</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Bật chế độ Khoảnh khắc</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Đăng nhập thành công</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>Giờ bạn đã có thể dùng chế độ Khoảnh khắc và ghi lại những pha chơi đỉnh cao</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>Bạn đã đăng nhập thành công.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Người dùng Lumio</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Đã đăng nhập bằng Lumio</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Đăng xuất</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Xác nhận đăng xuất</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>Bạn sẽ không thể truy cập các khoảnh khắc đã lưu trên đám mây. Bạn có chắc muốn đăng xuất?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Chơi ngay</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Khoảnh khắc của bạn đã được lưu.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Tải video lên không thành công: Video vượt quá thời lượng tối đa %1 phút.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>Đang tải lên tài khoản Lumio của bạn: %1</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>Khoảnh khắc</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Bản ghi</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>Đã xảy ra lỗi khi tải tệp của bạn lên. Vui lòng thử lại</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Tải khoảnh khắc lên không thành công</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>Đã tải %1 lên tài khoản Lumio của bạn</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Khoảnh khắc</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Không thể chạy nhiều macro</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Mỗi lần chỉ có thể phát một macro</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Chúc bạn may mắn lần sau</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>Bạn sẽ có thêm nhiều cơ hội kiếm pebCoin trên Tarvix!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>Chúc mừng!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Phần thưởng đã được cộng vào tài khoản của bạn.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>Bạn đã thắng</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Nhận thưởng</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Đăng nhập thành công</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Thêm thẻ quà tặng</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Nhập mã thẻ quà tặng</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>Số tiền sẽ được cộng vào số dư pebCoin của bạn</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Thêm vào tài khoản</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Vui lòng chờ</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Đăng nhập để nhận</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Kiếm</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>Giới thiệu pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>Loại tiền tệ chơi game mà bạn đang chờ đợi.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>Đọc thêm</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>Hoàn tiền 5%</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Vừa chơi vừa kiếm</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>Nhận đến %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>khi đăng nhập lần đầu.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Đăng nhập/Đăng ký</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>Tài khoản của tôi</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Thêm thẻ quà tặng</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>pebCoin là gì?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>Cách sử dụng</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>Không có ưu đãi nào</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>Hãy sớm quay lại để có thêm cách kiếm pebCoin!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Quay màn hình</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>Số tiền trong thẻ quà tặng đã được cộng vào số dư pebCoin của bạn.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Đổi mã khác</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Đang quay video</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Dừng quay màn hình</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>Mã thẻ quà tặng này không hợp lệ hoặc đã hết hạn.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Lỗi!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>Tính năng này cần thiết lập khác. Vui lòng xem bài viết để khắc phục sự cố.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>Không thể bắt đầu quay</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>Không thể lưu khoảnh khắc</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>GameRoom của bạn đã kết thúc</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Hãy mở một trò chơi trước: mỗi trò chơi giữ hướng riêng.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Hướng của trò chơi</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Chọn cách trò chơi này hiển thị trên màn hình.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Ngang</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Dọc</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>Trò chơi sẽ đóng và khởi động lại theo chiều dọc.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>Trò chơi sẽ đóng và khởi động lại theo chiều ngang.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>Khởi động lại trò chơi?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Lưu và khởi động lại</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Tháng trước</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Tháng sau</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>Hiển thị</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (dọc)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (tùy chỉnh)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Độ phân giải</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Độ phân giải màn hình</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Kích thước màn hình Android tính bằng điểm ảnh. Có hiệu lực sau khi khởi động lại.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Thêm độ phân giải tùy chỉnh</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Thêm</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Mật độ điểm ảnh</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Mật độ điểm ảnh (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Giá trị càng cao thì chữ và biểu tượng trên màn hình Android càng lớn.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Trình phát</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Tỷ lệ giao diện</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Kích thước nút và chữ của trình phát. Có hiệu lực sau khi khởi động lại.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>Chiều rộng và chiều cao phải nằm trong khoảng %1 đến %2 pixel.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 đã có trong danh sách.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Được lưu cho mọi phiên bản; hãy chọn ở phía trên.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Chiều rộng</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Chiều cao</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Xóa</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Con trỏ chuột</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Dùng con trỏ chuột riêng của trình phát trên trò chơi</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Tắt: con trỏ của hệ thống. Áp dụng ngay khi lưu.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>Đồ họa</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Tự động</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Phần mềm</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>Công cụ đồ họa</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Chế độ công cụ đồ họa</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>Hiệu năng phù hợp với hầu hết trò chơi; Tương thích giúp ích khi trò chơi hiển thị sai.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Hiệu năng</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Tương thích</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Trình kết xuất đồ họa</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Có hiệu lực sau khi khởi động lại.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>Kết cấu ASTC</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>Cách giải mã kết cấu nén của trò chơi.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Tắt</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Giải mã bằng phần mềm</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Giải mã bằng phần cứng</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Trình phát</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Trình kết xuất giao diện</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>Cách trình phát vẽ cửa sổ của chính nó. Có hiệu lực sau khi khởi động lại.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Ưu tiên GPU rời</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Dùng card đồ họa rời khi máy tính có hai card.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Card đồ họa</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>Trình kết xuất không báo cáo</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Đang tải</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Đang khởi động lại</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>Hiệu năng</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 lõi</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 lõi</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>Bộ xử lý và bộ nhớ</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>Phân bổ CPU</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Số lõi bộ xử lý mà phiên bản được dùng. Có hiệu lực sau khi khởi động lại.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Phân bổ bộ nhớ</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Bộ nhớ cấp cho phiên bản. Có hiệu lực sau khi khởi động lại.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Tốc độ khung hình</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Số khung hình tối đa mỗi giây mà phiên bản vẽ.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Bật tốc độ khung hình cao</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Cho phép trò chơi yêu cầu hơn 60 khung hình mỗi giây.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>Bật VSync</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Ngăn xé hình; có thể làm tăng nhẹ độ trễ thao tác.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Hiển thị FPS khi chơi</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>Bộ đếm tốc độ khung hình chưa được hiển thị trên nền tảng này.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>Mặc định</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Cài đặt</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Đã lưu thay đổi. Khởi động lại %1 để áp dụng.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Đã lưu thay đổi</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Hủy bỏ</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Lưu thay đổi</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>Khuyên dùng: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>Đóng</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Nhấn F11 để thoát chế độ toàn màn hình</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Đã khóa con trỏ chuột. Nhấn Ctrl + Shift + F8 để mở khóa</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Đã mở khóa con trỏ chuột</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Đã phát hiện tay cầm. Các nút điều khiển đã sẵn sàng</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>Không thể nhập thư mục. Hãy thả các tệp vào</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Đã phát hiện nhiều máy ảnh</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Chọn máy ảnh mà ứng dụng dùng trong Cài đặt &gt; Thiết bị.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Mở cài đặt</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Để sau</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 không có trong phiên bản này</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>Trình ghi macro</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>Trình quản lý phương tiện</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>Đồng bộ phiên bản</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>Dịch màn hình</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Không thể dịch màn hình</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Máy tính của bạn đang chạy bằng pin. Hãy cắm sạc để có hiệu năng tốt nhất</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Đã giải phóng bộ nhớ: %1 MB</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Chế độ máy bay: bật</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Chế độ máy bay: tắt</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>Tìm hiểu thêm</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Đồng ý</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Đã cập nhật điều khiển trò chơi</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>Điều khiển trò chơi mặc định đã được cập nhật. Nếu bạn đã tạo điều khiển riêng, chúng sẽ không bị ảnh hưởng.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>Không tìm thấy chương trình để mở %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>Trang này nằm trên đám mây của sản phẩm, và chưa có địa chỉ đám mây nào được cấu hình.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Nhấn {%1} để dùng chuột nhìn xung quanh.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Hiệu ứng trò chơi đã được cập nhật</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Đang chạy bằng pin</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>Không hiển thị lại</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Hãy dừng ghi macro trước</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>Không có thao tác nào được thực hiện</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Hủy</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Đã sao chép liên kết</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>Kết thúc GameRoom của bạn?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>Người xem sẽ không còn thấy trò chơi của bạn nữa và cuộc trò chuyện sẽ kết thúc.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Kết thúc GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Đã xuất macro thành công.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Đã hợp nhất macro thành công</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>Đã nhập thành công %1 macro.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>Đã nhập thành công %1 macro.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>Về các quảng cáo này</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Quảng cáo giúp %1 luôn miễn phí. Bạn có thể tắt chúng trong Cài đặt &gt; Tùy chọn.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>Cho phép quảng cáo?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Quảng cáo giúp %1 luôn miễn phí. Hãy cho phép quảng cáo để ủng hộ; bạn có thể thay đổi bất cứ lúc nào trong Cài đặt &gt; Tùy chọn.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Cho phép quảng cáo</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Để sau</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Cuộn xuống</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>Gặp sự cố khi đăng nhập?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>Quảng cáo này do trò chơi hiển thị.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Đang kiểm tra bản cập nhật hiệu ứng trò chơi…</translation>
        </message>
    </context>
</TS>
