<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>กำหนดเอง</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>เกิดข้อผิดพลาดที่ไม่คาดคิดขณะอัปเดตการควบคุม</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>ค่าเริ่มต้น</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>ส่งออกรูปแบบสำเร็จ</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>นำเข้ารูปแบบสำเร็จ</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>ขณะนี้ยังไม่มีรูปแบบการควบคุมสำหรับแอปนี้</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>อัปเดต CFG แล้ว</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>คอลแบ็ก</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>เป้าเล็ง</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>เป้าเล็ง</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>กากบาท</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>จุด</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>กากบาทและจุด</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>วงกลม</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>รูปภาพของคุณเอง</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>แสดงเป้าเล็ง</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>สี</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>ขนาด</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>ความทึบ</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>เลือกรูปภาพ…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>ขนาดรูปภาพใหญ่เกินไป</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>รูปภาพ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>เก็บปุ่มไว้</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>ปุ่มทิศทาง</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>เลื่อนที่ขอบ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>มุมมองอิสระ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>ล็อกเคอร์เซอร์</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>ปุ่มทิศทาง MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>ฮีโร่</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>สกิล MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>สกิล MOBA</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>ประเภทรัศมี</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>ซูมด้วยเมาส์</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>เคอร์เซอร์ดั้งเดิม</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>เล็ง</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>มองไปรอบๆ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>ยิง</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>หมุน</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>สคริปต์</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>แก้ไข</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>เลื่อน</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>ปุ่มต้นฉบับ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>เลื่อนอัจฉริยะ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>สถานะ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>ปัด</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>แตะ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>แตะซ้ำ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>เอียง</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>ตัวแก้ไขการควบคุม</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>รีเซ็ตการควบคุมแล้ว</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>ป้อนชื่อ</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>มีรูปแบบที่ใช้ชื่อนี้อยู่แล้ว</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>แตะ</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>แตะซ้ำ</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>ปุ่มทิศทาง</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>เล็ง</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>ปัด</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>ซูม</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>หมุน</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>เอียง</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>มุมมองอิสระ</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>เลื่อน</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>เลื่อนที่ขอบ</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>ซูมด้วยเมาส์</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>ปุ่มทิศทาง MOBA</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>สกิล MOBA</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>เลื่อนอัจฉริยะ</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>สคริปต์</translation>
        </message>
        <message>
            <source>State</source>
            <translation>สถานะ</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>คอลแบ็ก</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>ล็อกเคอร์เซอร์</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>เคอร์เซอร์ดั้งเดิม</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>เก็บปุ่มไว้</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>ปุ่มต้นฉบับ</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>รูปแบบ</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>ไม่มีรูปแบบ</translation>
        </message>
        <message>
            <source>New</source>
            <translation>ใหม่</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>ทำสำเนา</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>เปลี่ยนชื่อ</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>ลบ</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>แป้นพิมพ์</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>เกมแพด</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>ลากตัวควบคุมไปวางบนภาพ</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>นำเข้า</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>ส่งออก</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>อัปเดต</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>เปิดโฟลเดอร์</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>รีเซ็ต</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>บันทึก</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>ดาวน์โหลดการควบคุมล่าสุดของแอปนี้ไหม การเปลี่ยนแปลงที่ยังไม่ได้บันทึกจะหายไป</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>กำลังอัปเดต…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>เลือกไฟล์การควบคุม</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>ไฟล์ Cfg (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>ไม่สามารถนำเข้าไฟล์นี้ได้ เนื่องจากไม่ใช่ไฟล์การควบคุมของเวอร์ชันนี้</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>ชื่อต้องไม่มีอักขระ %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>ไม่ได้เชื่อมต่อเกมแพด</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>ซูม</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>สติกซ้าย</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>สติกขวา</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS ขึ้น</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS ลง</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS ซ้าย</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS ขวา</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS ขึ้น</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS ลง</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS ซ้าย</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS ขวา</translation>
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
            <translation>ส่งออกรูปแบบ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>ส่งออก</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>บันทึกรูปแบบเป็น</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>ไฟล์ Cfg (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>นำเข้ารูปแบบ</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>มีรูปแบบที่ใช้ชื่อนี้อยู่แล้ว นำเข้าในชื่อ</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>ชื่อนี้ถูกใช้แล้วหรือว่างเปล่า</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>นำเข้า</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>สคริปต์</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>หนึ่งคำสั่งต่อหนึ่งบรรทัด คลิกที่ภาพ แล้วคลิกขวาที่จุดใดจุดหนึ่งเพื่อแทรกตำแหน่งของจุดนั้น</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>สคริปต์มีคำสั่งที่ไม่รู้จัก</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>บันทึก</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>วาง</translation>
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
            <translation>ผู้ชม 1 คน</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>ผู้ชม %1 คน</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>เปิดเสียงการถ่ายทอด</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>ปิดเสียงการถ่ายทอด</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>คัดลอก</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>ยังไม่มีข้อความ</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>พูดอะไรสักหน่อย</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>ส่ง</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>ความคิดเห็น</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>สิ้นสุด GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>โมเมนต์ต้องใช้คลาวด์ Lumio ซึ่งเข้าถึงไม่ได้ในขณะนี้</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>ส่งออกมาโคร</translation>
        </message>
        <message>
            <source>All</source>
            <translation>ทั้งหมด</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>ไม่มีมาโครให้ส่งออก</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>ส่งออก</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>ส่งออกมาโครไปยัง</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>เริ่มแล้ว</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>หยุดแล้ว</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>เสร็จสิ้น</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>หยุดชั่วคราว</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>ล้มเหลว</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>ชื่อต้องไม่เว้นว่าง</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>มีมาโครชื่อเดียวกันอยู่แล้ว</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>ชื่อมาโครต้องไม่มีอักขระต่อไปนี้</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>นี่คือชื่อไฟล์ที่สงวนไว้</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>มีโฟลเดอร์ชื่อเดียวกันอยู่แล้ว</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>นำเข้ามาโคร</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>มีมาโครเหล่านี้อยู่แล้ว แทนที่หรือนำเข้าด้วยชื่อใหม่</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>แทนที่</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>เปลี่ยนชื่อ</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>ไฟล์เหล่านี้ไม่ใช่มาโครและจะไม่ถูกนำเข้า:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>นำเข้า</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>ตัวจัดการมาโคร</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>All</source>
            <translation>ทั้งหมด</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>ล่าสุด</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>ค้นหา</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>มาโครที่คุณเล่นจะแสดงที่นี่</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>ยังไม่มีมาโคร บันทึกมาโครเพื่อเล่นการป้อนข้อมูลของคุณซ้ำในเกม</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>เล่น</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>ลบโฟลเดอร์</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>ลบ</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>บันทึกมาโครใหม่</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>โฟลเดอร์ใหม่</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>เปิดโฟลเดอร์</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>ชื่อต้องไม่เว้นว่าง</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>มีมาโครชื่อเดียวกันอยู่แล้ว</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>ชื่อมาโครต้องไม่มีอักขระต่อไปนี้</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>นำเข้ามาโคร %1 รายการสำเร็จแล้ว</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>ส่งออกมาโครเรียบร้อยแล้ว</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>นี่คือชื่อไฟล์ที่สงวนไว้</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>นำเข้ามาโคร %1 รายการสำเร็จแล้ว</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>รวมมาโครเป็นหนึ่งเรียบร้อยแล้ว</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>มีโฟลเดอร์ชื่อเดียวกันอยู่แล้ว</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>ชื่อโฟลเดอร์ต้องไม่มีอักขระต่อไปนี้</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>ปุ่มลัดนี้ถูกใช้งานแล้ว</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>บันทึก</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>แก้ไขมาโครที่รวมแล้ว</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>การตั้งค่า</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>กิจกรรมมาโครของทุกอินสแตนซ์จะแสดงที่นี่</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>รวม</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>ตั้งเวลา</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>นำเข้า</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>ส่งออก</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>นำเข้ามาโคร</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>ไฟล์ JSON (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>กำลังอ่านไฟล์มาโคร…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>การตั้งค่าของ %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>ทำซ้ำ</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>ตามจำนวนครั้ง</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>ตามระยะเวลา</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>จนกว่าจะหยุด</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>จำนวนรอบ</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>นาที</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>ช่วงเวลา (วิ)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>ความเร็ว</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>เล่นเมื่อเพลเยอร์เริ่มทำงาน</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>รีสตาร์ทเพลเยอร์ทุก (นาที)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>หยุดเมื่ออยู่ที่หน้าจอหลัก</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>ไม่ต้องแสดงหน้าต่างนี้เมื่อเสร็จสิ้น</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>ปุ่มลัด</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>กดปุ่ม</translation>
        </message>
        <message>
            <source>None</source>
            <translation>ไม่มี</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>ไม่มีปุ่มลัด</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>บันทึก</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>คุณไม่สามารถสร้างโฟลเดอร์ย่อยเพิ่มได้</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>ตัวตั้งเวลามาโคร</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>ครั้งเดียว</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 วัน</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 ชม.</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 นาที</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 วิ</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>ทุก %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>กำหนดการใหม่</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>ไม่มีกำหนดการ เพิ่มกำหนดการเพื่อเล่นมาโครตามเวลาที่ตั้งไว้</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>ลบกำหนดการนี้หรือไม่</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>แก้ไข</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>ลบ</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>มาโคร</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>วันที่</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>เวลา</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>ทำซ้ำทุก</translation>
        </message>
        <message>
            <source>d</source>
            <translation>วัน</translation>
        </message>
        <message>
            <source>h</source>
            <translation>ชม.</translation>
        </message>
        <message>
            <source>min</source>
            <translation>นาที</translation>
        </message>
        <message>
            <source>s</source>
            <translation>วิ</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>ตั้งเวลา</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>บันทึก</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>ชื่อต้องไม่เว้นว่าง</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>มีมาโครชื่อเดียวกันอยู่แล้ว</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>ชื่อมาโครต้องไม่มีอักขระต่อไปนี้</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>นี่คือชื่อไฟล์ที่สงวนไว้</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>มีโฟลเดอร์ชื่อเดียวกันอยู่แล้ว</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>แก้ไขมาโครที่รวมแล้ว</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>รวมมาโคร</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>ชื่อ</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>เพิ่ม</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>เพิ่มมาโครที่จะเรียกใช้ตามลำดับ</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>จำนวนรอบ</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>ช่วงเวลา (วิ)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>หน่วงเวลา (วิ)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>ความเร็ว</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>นำออก</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>รวม</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>อัปเดต</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>รวมเป็นหนึ่ง: แน่ใจไหม</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>รวมเป็นหนึ่ง</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>จัดกลุ่ม</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>แยก</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>การซิงค์</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>การป้อนข้อมูลของคุณในอินสแตนซ์นี้จะถูกทำซ้ำในอินสแตนซ์ด้านล่าง</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>เลือกอินสแตนซ์ที่จะทำซ้ำการป้อนข้อมูลของคุณในอินสแตนซ์นี้</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>ไม่มีอินสแตนซ์อื่นทำงานอยู่ เริ่มอินสแตนซ์เพื่อซิงค์ด้วย</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>หยุดซิงค์</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>เริ่มซิงค์</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>เกี่ยวกับ</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>ไม่สามารถตรวจสอบการอัปเดตได้</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>มีเวอร์ชัน %1 ให้ใช้งานแล้ว</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 เป็นเวอร์ชันล่าสุดแล้ว</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>เวอร์ชัน %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>ระบบ</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, หน่วยความจำ %2 MB, โปรเซสเซอร์ %3 ตัว</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>การอัปเดต</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>การตรวจสอบการอัปเดตยังไม่พร้อมใช้งานในเวอร์ชันนี้</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>ตรวจสอบการอัปเดต</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>อิมเมจที่ไม่รู้จัก</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>การตรวจหาอัปเดตต้องใช้คลาวด์ของผลิตภัณฑ์ และยังไม่ได้กำหนดที่อยู่คลาวด์</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>โฆษณา</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>เล่นเลย</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>ขั้นสูง</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>ไม่สามารถเปลี่ยนการตั้งค่าใน Android ได้</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>บันทึกการเปลี่ยนแปลงแล้วรีสตาร์ทเพื่อดำเนินการให้เสร็จสิ้น</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>สลับ ABI ไม่สำเร็จ</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Android Debug Bridge</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Android Debug Bridge (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>อนุญาตให้เครื่องมือพัฒนาเชื่อมต่อกับ Android</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>หน่วยความจำ</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>แชร์หน้าหน่วยความจำที่เหมือนกัน</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>เรียกคืนหน่วยความจำที่ Android ไม่ได้ใช้</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>สลับหน่วยความจำไปยังดิสก์</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>สถาปัตยกรรมแอปที่รองรับ</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>ไม่ได้รายงานสำหรับอินสแตนซ์นี้</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>การดีบักอินพุต</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>แสดงการแตะ</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android จะแสดงทุกการแตะบนหน้าจอ</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>ตำแหน่งตัวชี้</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android จะแสดงตำแหน่งและเส้นทางของทุกการแตะ</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>ดาวน์โหลดอัตโนมัติด้วย %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>ดาวน์โหลด %1 เพื่อประสบการณ์ที่ดีกว่า</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>ดาวน์โหลดด้วยตนเองจากหน้าทางการของเรา</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>อุปกรณ์</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>เสียง</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>ลำโพง</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>การเลือกอุปกรณ์ยังไม่พร้อมใช้งานในเวอร์ชันนี้</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>ไมโครโฟน</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>เล่นเสียงทุกครั้งที่แตะ</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>กล้อง</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>ไม่รองรับอุปกรณ์นี้</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>ค่าเริ่มต้นของระบบ</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>คำเตือนด้านประสิทธิภาพ</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>ขณะนี้ %1 ถูกจำกัดให้ใช้ CPU ได้เพียง 1 คอร์บนพีซีของคุณ อ่านคำถามที่พบบ่อยซึ่งอธิบายวิธีแก้ไขปัญหานี้</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>อ่านคำถามที่พบบ่อย</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>ไม่สามารถเริ่มตัวจัดการอินสแตนซ์ได้</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord ไม่ได้ทำงานบนคอมพิวเตอร์เครื่องนี้ จึงแสดงเกมที่คุณเล่นที่นั่นไม่ได้</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>ไม่สามารถเริ่มเครื่องมือสำรองข้อมูลได้</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>กำลังเริ่ม Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>ไม่สามารถเปิดเบราว์เซอร์ได้</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>แท็บใหม่</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>ปิดแท็บ</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>ย้อนกลับ</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>ไปข้างหน้า</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>โหลดซ้ำ</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>ไม่มีแท็บที่เปิดอยู่</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>ปิดเบราว์เซอร์</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>กำลังดาวน์โหลด %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>ดาวน์โหลด %1 แล้ว</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>ดาวน์โหลด %1 ไม่สำเร็จ: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>เปิดโฟลเดอร์</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>ไม่สามารถเปิดหน้าต่างแชทได้</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>ย่อ</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>ไม่มีอินเทอร์เน็ต</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ต</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>ลองอีกครั้ง</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>ซ่อมแซมสำเร็จ</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>ตอนนี้คุณเริ่ม Tarvix ได้แล้ว</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>เกิดข้อผิดพลาดบางอย่าง</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>โปรดติดต่อ %1 เพื่อขอความช่วยเหลือเพิ่มเติม</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>กำลังซ่อมแซมเล็กน้อย</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>อีกสักครู่ จะเสร็จในไม่ช้า</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>โทรศัพท์</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>โปรไฟล์อุปกรณ์</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>รุ่นโทรศัพท์</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>ไม่สามารถดึงรายการรุ่นโทรศัพท์ได้</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>โทรศัพท์ที่ Android และแอปมองเห็น</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>เครือข่ายมือถือ</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>ผู้ผลิตที่กำหนดเอง</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>แบรนด์ที่กำหนดเอง</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>รุ่นที่กำหนดเอง</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>สิทธิ์ root</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>เปิดใช้สิทธิ์ root</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>อนุญาตให้แอปทำงานด้วยสิทธิ์ผู้ดูแลระบบภายใน Android</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>รุ่นนี้ไม่มีสิทธิ์ root</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>ค่าเริ่มต้นของระบบ</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>โหมดประหยัด</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>ลดอัตราเฟรมของเกมเพื่อประหยัดพลังงานและเวลาประมวลผล</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>อัตราเฟรม</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>เสียงเกม</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>ปิด %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>อยากลองเล่นเกมยอดนิยมเหล่านี้ก่อนออกไหม</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>เปิดแอปนี้แบบเต็มหน้าจอเสมอ</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>การควบคุมเกม</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>รูปแบบการควบคุม</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>แอปนี้ไม่มีการควบคุมเกม</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>การแมปปุ่ม</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>แสดงการควบคุมบนหน้าจอ</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>ความทึบ</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>แสดงการควบคุมเกมแพด</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>ความไวของเมาส์</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>การตั้งค่าเกม</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>เต็มหน้าจอ</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>เปิดทุกแอปแบบเต็มหน้าจอ</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>เปิดแบบเต็มหน้าจอ ทีละแอป</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>สวิตช์สำหรับเกมที่ติดตั้งแต่ละเกม</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>รายการเกมที่ติดตั้งยังไม่พร้อมใช้งานในเวอร์ชันนี้</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>ปุ่ม Esc</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc ออกจากโหมดเต็มหน้าจอ</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc ปลดล็อกเคอร์เซอร์เมาส์ที่ล็อกไว้</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>เกมแพด</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>ตรวจหาเกมแพด</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>เกมแพดควบคุมเกมผ่านการกำหนดปุ่มของเกม</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>แจ้งเตือนเมื่อเชื่อมต่อเกมแพด</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>การสั่น</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>ส่งการสั่นของเกมไปยังเกมแพด</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>การรองรับเกมแพดแบบเนทีฟ</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>มอบเกมแพดให้เกมที่รองรับเกมแพดเอง</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>On</source>
            <translation>เปิด</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>อัตโนมัติ</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>ป๊อปอัป Fle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>ติดตั้งจาก Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>ระบบจะนำคุณไปยัง Google Play ลงชื่อเข้าใช้ด้วยบัญชี Google ที่ต้องการเพื่อดาวน์โหลด</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>เกิดข้อผิดพลาดบางอย่าง</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>เกิดปัญหาในการเชื่อมต่อเครือข่าย โปรดลองอีกครั้งในภายหลัง</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ตกลง</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>ตัวจัดการสื่อ</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>กำลังอัปโหลดโมเมนต์ไปยังบัญชี Lumio ของคุณ</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>กำลังอัปโหลดการบันทึกไปยังบัญชี Lumio ของคุณ</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>ชื่อวิดีโอต้องไม่ว่างเปล่า</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>ชื่อวิดีโอต้องไม่มีอักขระต่อไปนี้:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>ชื่อวิดีโอต้องไม่เป็นชื่อไฟล์ที่สงวนไว้</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>มีวิดีโอที่ใช้ชื่อเดียวกันอยู่แล้ว</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>เปลี่ยนชื่อไฟล์วิดีโอไม่สำเร็จ</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>บันทึกโมเมนต์แล้ว %1 รายการ</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>การบันทึก %1 รายการ</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>ภาพหน้าจอ</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>เปิดโฟลเดอร์บนคลาวด์</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>โมเมนต์</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>การบันทึก</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>ยังไม่มีโมเมนต์</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>ยังไม่มีการบันทึก</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>โหลดเพิ่มเติม</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>ภาพหน้าจอจะเก็บไว้ในแกลเลอรีของ Android และในโฟลเดอร์บนคอมพิวเตอร์เครื่องนี้</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>เปิดใน Android</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>เปิดโฟลเดอร์</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>ลองอัปโหลดอีกครั้ง</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>เล่น</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>เปลี่ยนชื่อ</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>เปิดบนคลาวด์</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>อัปโหลดไปยังคลาวด์</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>เปิดไฟล์ในเครื่อง</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>ลบ</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>การกำหนดลักษณะ</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>ภาษา</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>ภาษาของเพลเยอร์และ Android</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>ภาษาของระบบ</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>การแจ้งเตือน</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>แสดงการแจ้งเตือนของ Android บนเดสก์ท็อป</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>ซ่อนการแจ้งเตือนหลังจากผ่านไปไม่กี่วินาที</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>หน้าต่าง</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>ให้เพลเยอร์อยู่เหนือหน้าต่างอื่น</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>แสดงแถบด้านข้าง</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>สร้างทางลัดบนเดสก์ท็อปสำหรับเกมที่ติดตั้ง</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>การแชร์</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>แสดงเกมที่ฉันเล่นบน Discord</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>อนุญาตโฆษณา</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>โฆษณาช่วยให้ %1 ใช้งานได้ฟรี</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>โฟลเดอร์สื่อ</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>รูปภาพ/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>เปลี่ยน</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>เลือกโฟลเดอร์สื่อ</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>การแจ้งเตือนแบบพุช</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>ข่าวสารและข้อเสนอที่ %1 ส่งถึงคุณได้</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>จัดการ</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>ไม่ได้ติดตั้งโปรแกรมบริการของ %1</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>เสนอการลงชื่อเข้าใช้ Google เมื่อเริ่มเกม</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>อนุญาตให้ Android เปิดโฟลเดอร์เอกสารและรูปภาพของฉัน</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>มีผลหลังจากรีสตาร์ท</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>ตำแหน่งที่บันทึกภาพหน้าจอ</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>การแปลหน้าจอ</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>ไม่สามารถแปลหน้าจอได้</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>ตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>ลองอีกครั้ง</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>กำลังแปลหน้าจอ…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>ยังไม่มีคำแปล</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>แปลโดยคลาวด์: ข้อความอาจแตกต่างจากในเกม</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>แปลอีกครั้ง</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>ประสิทธิภาพ</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>การแสดงผล</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>กราฟิก</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>การตั้งค่าเกม</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>อุปกรณ์</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>เกมแพด</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>การกำหนดลักษณะ</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>โทรศัพท์</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>ทางลัด</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>ข้อมูลผู้ใช้</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>ขั้นสูง</translation>
        </message>
        <message>
            <source>About</source>
            <translation>เกี่ยวกับ</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>ทางลัด</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>ซ่อนหรือแสดงเพลเยอร์</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>เปิดการตั้งค่า</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>เต็มหน้าจอ</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>หน้าหลัก</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>ย้อนกลับ</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>แอปล่าสุด</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>หมุน</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>เขย่า</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>เพิ่มเสียง</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>ลดเสียง</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>ปิดหรือเปิดเสียง</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>ภาพหน้าจอ</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>บันทึกหน้าจอ</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>บันทึกช่วงเวลา</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>เปิดโฟลเดอร์สื่อ</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>ติดตั้ง APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>เปิดตัวแก้ไขการควบคุม</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>เปิดหรือปิดการควบคุมเกม</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>แสดงหรือซ่อนการควบคุมบนหน้าจอ</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>ล็อกหรือปลดล็อกเคอร์เซอร์เมาส์</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>เปิดตัวบันทึกมาโคร</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>หยุดชั่วคราวหรือเล่นมาโคร</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>เปิดการซิงค์</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>เริ่มหรือหยุดการซิงค์</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>เปิดตัวจัดการอินสแตนซ์</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>ตั้งค่าตำแหน่ง</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>แปลหน้าจอ</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>เปิดหรือปิดโหมดประหยัด</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>เปิดหรือปิดโหมดเครื่องบิน</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>เพิ่มหน่วยความจำว่าง</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>ปุ่มกลาง</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>ปุ่มเมาส์ 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>ปุ่มเมาส์ 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>ทางลัดนี้ถูกใช้กับการทำงานอื่นแล้ว</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>กดปุ่ม</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>ทางลัดเริ่มต้น</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>คืนค่าเริ่มต้น</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>ดูได้จากที่นี่</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>เปิดการควบคุมเกมแล้ว</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>ปิดการควบคุมเกมแล้ว</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>เลือกไฟล์ APK</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>แอป Android (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>ระดับเสียง</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>เต็มหน้าจอ</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>ปลดล็อกเคอร์เซอร์เมาส์</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>ล็อกเคอร์เซอร์เมาส์</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>ตัวแก้ไขการควบคุม</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>ติดตั้ง APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>ภาพหน้าจอ</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>ตัวจัดการสื่อ</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>หมุน</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>เขย่า</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>โหมดเครื่องบิน: เปิด</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>โหมดเครื่องบิน: ปิด</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>โหมดประหยัด: เปิด</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>โหมดประหยัด: ปิด</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>ลดการใช้หน่วยความจำ</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>การตั้งค่า</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>เล่นแบบเต็มหน้าจอได้จากที่นี่</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>การควบคุมเกม</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: กำลังถ่ายทอดสด</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>เริ่มถ่ายทอดสด</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>ตัวบันทึกมาโคร</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>การซิงค์</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>แชทผู้ช่วย</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>การวางแนวของเกม</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>จะบันทึกภาพหน้าจอไว้ที่ใด</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>ภาพหน้าจอจะถูกบันทึกใน %1 ใช้โฟลเดอร์นี้หรือเลือกโฟลเดอร์อื่น</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>ใช้โฟลเดอร์ปัจจุบัน</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>เลือกโฟลเดอร์</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>ไม่สามารถบันทึกภาพหน้าจอในโฟลเดอร์นี้ได้ โปรดเลือกโฟลเดอร์อื่น</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>เลือกโฟลเดอร์ภาพหน้าจอ</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>สร้าง GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>สร้าง GameRoom ของคุณ</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>ผู้ชมจะเห็นชื่อนี้ในแชท</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>ชื่อของคุณ</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>เริ่มถ่ายทอดสด</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>ถ่ายทอดสดเกมของคุณ</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>เปิด GameRoom สำหรับเกมที่คุณกำลังเล่น ผู้ชมเข้าร่วมผ่านลิงก์ ดูเกมของคุณ แชทกับคุณ และยังกดปุ่มในเกมของคุณได้ด้วย</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ดำเนินการต่อ</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>เริ่มถ่ายทอดสด</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>ยังไม่สามารถถ่ายทอดสดเกมนี้ได้</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>การถ่ายทอดสดใช้ได้กับเกมที่เลือกไว้เท่านั้น เริ่มเกมใดเกมหนึ่งเพื่อเปิด GameRoom</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>ดูเกมที่รองรับ</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>แชร์ GameRoom ของคุณ</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>GameRoom ของคุณกำลังถ่ายทอดสด</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>จัดโดย %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>แชร์ลิงก์นี้กับผู้ชมของคุณ:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>คัดลอก</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ดำเนินการต่อ</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>ปิด Tarvix หรือไม่</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>แอปที่ทำงานอยู่จะหยุด และความคืบหน้าที่ยังไม่บันทึกอาจสูญหาย</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>ความช่วยเหลือ</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>ย่อ</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>คืนค่า</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>ขยายใหญ่สุด</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>แสดงไว้บนสุด</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>มินิเพลเยอร์</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>กำลังรวบรวมรายงานปัญหา…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>รายงานปัญหา</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>หยุดการบันทึกชั่วคราว</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>กำลังบันทึก</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>รอบที่ %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>ทำต่อ</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>หยุดชั่วคราว</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>หยุด</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>ซิงค์กับอินสแตนซ์อื่นอยู่</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>หยุดซิงค์ชั่วคราวแล้ว</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>กำลังซิงค์</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>ซิงค์ต่อ</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>หยุดซิงค์ชั่วคราว</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>หยุดซิงค์</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>%1 เป็นอย่างไรบ้าง</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>เวลาเพียงหนึ่งนาทีของคุณช่วยให้เราปรับปรุงให้เล่นได้ดีขึ้น</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>แชร์ความคิดเห็น</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>ไม่ใช่ตอนนี้</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>คำเตือนด้านประสิทธิภาพ</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>เล่นและรับรางวัล</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>ข้อมูลผู้ใช้</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>พื้นที่ดิสก์</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>เพิ่มพื้นที่ดิสก์ว่าง</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>บีบอัดดิสก์ของอินสแตนซ์ อินสแตนซ์จะรีสตาร์ท</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>การบีบอัดดิสก์ยังไม่พร้อมใช้งานในเวอร์ชันนี้</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>เพิ่มพื้นที่ว่าง</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>การสำรองข้อมูล</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>สำรองและกู้คืนข้อมูล</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>บันทึกแอปและข้อมูลของอินสแตนซ์ลงในไฟล์ หรือกู้คืนกลับมา</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>การสำรองและกู้คืนข้อมูลยังไม่พร้อมใช้งานในเวอร์ชันนี้</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>สำรองข้อมูล</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>พื้นที่ดิสก์ไม่เพียงพอ</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>การตรวจสอบรูปแบบดิสก์ต้องใช้พื้นที่ว่าง %1 GB บน %2 โปรดเพิ่มพื้นที่ว่างแล้วลองอีกครั้ง</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>ตรวจสอบรูปแบบดิสก์</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>ดิสก์ของอินสแตนซ์จะถูกย้ายไปยังรูปแบบปัจจุบัน ซึ่งต้องใช้พื้นที่ประมาณ %1 GB บน %2 อินสแตนซ์จะปิดระหว่างดำเนินการ</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>เริ่ม</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>ภายหลัง</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>ย้ายดิสก์ของอินสแตนซ์ไปยังรูปแบบปัจจุบัน: ต้องมีพื้นที่ว่าง %1 GB บน %2</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>ตรวจสอบรูปแบบ</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>คืนค่า</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>เปิดเสียง</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>ปิดเสียง</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>ปิดเสียงทุกอินสแตนซ์</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>โฟลเดอร์ใหม่</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>ข้อผิดพลาด</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>ขออภัย ดูเหมือนว่า %1 พบปัญหาและไม่สามารถเปิดได้ โปรดดูบทความการสนับสนุนของเราเพื่อรับคำแนะนำในการแก้ไขปัญหา หากปัญหายังคงอยู่ ทีมสนับสนุนของเราพร้อมช่วยเหลือ</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>ดูบทความ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>เปิดไม่สำเร็จ</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>หากต้องการใช้ %1 โปรดปิดใช้งาน Hyper-V ก่อน</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>ดูคำถามที่พบบ่อย</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>ออก</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>ข้อผิดพลาด: ปิดใช้งานการจำลองเสมือน</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>การจำลองเสมือนโดยใช้ฮาร์ดแวร์ถูกปิดใช้งานในระบบของคุณ %1 ต้องใช้เพื่อให้ทำงานได้อย่างถูกต้อง จึงแนะนำให้เปิดใช้งาน หากคุณเปิดใช้งานการจำลองเสมือนไม่ได้ ให้ลองดาวน์โหลด %1 แบบ 32 บิต</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>เปิดใช้การจำลองเสมือนด้วยฮาร์ดแวร์</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>แนะนำ</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>ดาวน์โหลด %1 - 32 บิต</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>อาจมีปัญหาด้านประสิทธิภาพ</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>การตั้งค่าระบบที่ไม่เข้ากัน</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>โปรดเปิดใช้งานการจำลองเสมือนเพื่อเริ่มใช้ %1 Loft Player</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>เรียนรู้เพิ่มเติม</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>การตั้งค่า Windows ที่ไม่เข้ากัน</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>หากต้องการเปิด %1 คุณสามารถเปลี่ยนการตั้งค่า Windows หรือติดตั้ง %1 เวอร์ชันใหม่ คำถามที่พบบ่อยของเราอธิบายตัวเลือกโดยละเอียด</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>อ่านคำถามที่พบบ่อย</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>ไม่สามารถเริ่ม %1 ได้</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>โปรดเพิ่มพื้นที่ดิสก์ว่างเพื่อใช้ %1 ต่อ</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>ดูบทความ</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>ออกจาก %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>ต้องซ่อมแซมเล็กน้อยก่อนจึงจะพร้อมเปิดใช้งาน</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>ซ่อมแซมตอนนี้</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>ปิดการทำงานโดยไม่คาดคิด โปรดส่งรายงานปัญหา</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>รายงานปัญหา</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>พื้นที่ดิสก์เหลือน้อย</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>พื้นที่ดิสก์ในพีซีของคุณเต็มแล้ว โปรดเพิ่มพื้นที่ว่างเพื่อใช้ %1 ต่อ</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>หน่วยความจำเหลือน้อย</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> RAM ในพีซีของคุณเหลือน้อย โปรดปิดแอปพลิเคชันบางตัวเพื่อใช้ %1 ต่อ</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>ดูเพิ่มเติม</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>ไม่สามารถทำการเปลี่ยนแปลงได้</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 ไม่สามารถทำการเปลี่ยนแปลงที่จำเป็นสำหรับการเปิดใช้งานให้เสร็จสิ้นได้ โปรดเพิ่มพื้นที่ดิสก์ว่าง ปิดอินสแตนซ์อื่น แล้วลองอีกครั้ง</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 กำลังทำการเปลี่ยนแปลงบางอย่าง</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>ต้องทำการเปลี่ยนแปลงก่อนเปิดใช้งาน</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>%1 ต้องทำการเปลี่ยนแปลงบางอย่างก่อนเปิดใช้งาน เนื่องจากไฟล์ Windows บางไฟล์เพิ่งได้รับการอัปเดต การแก้ไขอาจใช้เวลาสองสามนาที</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>ดำเนินการต่อ</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>พื้นที่ดิสก์ในพีซีของคุณใกล้เต็มแล้ว โปรดเพิ่มพื้นที่ว่างเพื่อใช้ %1 ต่อ</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>พื้นที่ดิสก์ในพีซีของคุณเต็มแล้ว โปรดเพิ่มพื้นที่ดิสก์ว่างเพื่อใช้ %1 ต่อ</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>เลือกไฟล์</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>เลือกไฟล์</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>เลือกโฟลเดอร์</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>บันทึกภาพหน้าจอแล้ว</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>ไม่สามารถติดตั้ง APK ได้</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>APK นี้ใช้ร่วมกับ %1 เวอร์ชันที่คุณใช้อยู่ไม่ได้ บทความด้านล่างมีวิธีแก้ไข</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>อ่านไฟล์การกำหนดค่าไม่สำเร็จ</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>ไม่สามารถเริ่ม %1 ได้</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>โปรดรอให้การล้างข้อมูลดิสก์เสร็จสิ้นก่อนเปิด %1</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 เริ่มทำงานไม่ได้</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>โปรดรอให้การตรวจสอบรูปแบบดิสก์เสร็จสิ้นก่อนเปิด %1</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>ไม่สามารถเปิด %1 ได้</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>โปรดรอให้การสำรองและกู้คืนข้อมูลเสร็จสิ้นก่อนเปิด %1</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>เกิดข้อผิดพลาดที่ไม่คาดคิด (รหัสข้อผิดพลาด: %1)</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>เกิดข้อผิดพลาดในการเริ่ม %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>การกำหนดค่า Windows บางอย่างรบกวน %1 หากต้องการแก้ไข โปรดดูคู่มือโดยละเอียดของเรา</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>อ่านบทความ</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>ไม่สามารถเริ่มต้นระบบกราฟิกได้</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>ไม่สามารถเปิด %1 ได้</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1 เริ่มทำงานไม่ได้เนื่องจากปัญหาเกี่ยวกับกราฟิก คลิก "ดูบทความ" เพื่อดูวิธีแก้ไขที่เป็นไปได้</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>พื้นที่ดิสก์ในพีซีของคุณเต็มแล้ว โปรดเพิ่มพื้นที่ว่างเพื่อติดตั้ง APK</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>เปิด</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>ต้องรีสตาร์ต</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>เราแนะนำให้รีสตาร์ต %1 เนื่องจากคุณเปิดโหมดเครื่องบินไว้เป็นเวลานาน</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>รีสตาร์ต</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>ไม่ต้องแสดงอีก</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>ไม่ได้จับภาพหน้าจอ: Android ไม่ตอบสนอง</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android ติดตั้ง %1 ไม่เสร็จ</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android นำเข้าไฟล์ไม่เสร็จ</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>กำลังประมวลผลโมเมนต์ ไม่สามารถบันทึกโมเมนต์ใหม่ได้</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>กำลังประมวลผลโมเมนต์</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>บันทึกวิดีโอของคุณแล้ว</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>ต้องใช้ไฟล์เพิ่มเติม</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>เกมนี้ต้องใช้ Android เวอร์ชันอื่น โปรดเลือกวิธีดาวน์โหลด</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>เข้าสู่ระบบบัญชี Tarvix ของคุณ</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>เข้าสู่ระบบ</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>ออกจากระบบ</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>บัญชี</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>ตรวจสอบเบราว์เซอร์ของคุณ</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>เข้าสู่ระบบให้เสร็จสิ้นจากเว็บเบราว์เซอร์ของคุณ</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>ลองอีกครั้ง</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>ไม่เห็นแท็บเบราว์เซอร์ใช่ไหม ลองอีกครั้ง</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>เปิดโหมดโมเมนต์</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>ลงชื่อเข้าใช้สำเร็จ</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>ตอนนี้คุณพร้อมใช้โหมดโมเมนต์และบันทึกการเล่นเกมสุดเจ๋งของคุณแล้ว</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>คุณเข้าสู่ระบบสำเร็จแล้ว</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>ผู้ใช้ Lumio</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>ลงชื่อเข้าใช้ด้วย Lumio แล้ว</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>ออกจากระบบ</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>ยืนยันการออกจากระบบ</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>คุณจะไม่สามารถเข้าถึงโมเมนต์ที่บันทึกไว้บนคลาวด์ได้ แน่ใจหรือไม่ว่าต้องการออกจากระบบ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>เล่นเลย</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>บันทึกโมเมนต์ของคุณแล้ว</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>อัปโหลดวิดีโอไม่สำเร็จ: วิดีโอยาวเกินขีดจำกัดสูงสุด %1 นาที</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>กำลังอัปโหลด%1ไปยังบัญชี Lumio ของคุณ</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>โมเมนต์</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>การบันทึก</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>เกิดข้อผิดพลาดขณะอัปโหลดไฟล์ของคุณ โปรดลองอีกครั้ง</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>อัปโหลดโมเมนต์ไม่สำเร็จ</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>อัปโหลด %1 ไปยังบัญชี Lumio ของคุณแล้ว</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>โมเมนต์</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>ไม่สามารถเรียกใช้มาโครหลายรายการได้</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>เล่นมาโครได้ครั้งละหนึ่งรายการเท่านั้น</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>มาโคร</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>โชคดีครั้งหน้า</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>คุณจะมีโอกาสรับ pebCoin อีกมากมายบน Tarvix!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>ขอแสดงความยินดี!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>เพิ่มรางวัลของคุณลงในบัญชีแล้ว</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>คุณได้รับรางวัล</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>รับรางวัล</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>เข้าสู่ระบบสำเร็จ</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>เพิ่มบัตรของขวัญ</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>ป้อนรหัสบัตรของขวัญ</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>จำนวนเงินจะถูกเพิ่มลงในยอด pebCoin ของคุณ</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>เพิ่มลงในบัญชี</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>โปรดรอสักครู่</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>เข้าสู่ระบบเพื่อรับ</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>รับ</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>ขอแนะนำ pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>สกุลเงินเกมที่คุณรอคอย</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>อ่านเพิ่มเติม</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>เงินคืน 5%</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>รับรางวัลขณะเล่น</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>รับสูงสุด %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>เมื่อเข้าสู่ระบบครั้งแรก</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>เข้าสู่ระบบ/ลงทะเบียน</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>บัญชีของฉัน</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>เพิ่มบัตรของขวัญ</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>pebCoin คืออะไร</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>วิธีใช้</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>ไม่มีข้อเสนอ</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>กลับมาดูเร็ว ๆ นี้เพื่อรับวิธีสะสม pebCoin เพิ่มเติม!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>บันทึกหน้าจอ</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>เพิ่มจำนวนเงินในบัตรของขวัญลงในยอด pebCoin ของคุณแล้ว</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>แลกรหัสอื่น</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>กำลังบันทึกวิดีโอ</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>หยุดบันทึกหน้าจอ</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>เกิดข้อผิดพลาด โปรดลองอีกครั้ง</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>รหัสบัตรของขวัญนี้ไม่ถูกต้องหรือหมดอายุแล้ว</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>ข้อผิดพลาด!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>ฟีเจอร์นี้ต้องใช้การตั้งค่าที่แตกต่างออกไป โปรดดูบทความเพื่อแก้ไขปัญหา</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>ไม่สามารถเริ่มการบันทึกได้</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>ไม่สามารถบันทึกโมเมนต์ได้</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>GameRoom ของคุณสิ้นสุดแล้ว</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>เปิดเกมก่อน: แต่ละเกมมีการวางแนวของตัวเอง</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>การวางแนวของเกม</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>เลือกวิธีแสดงเกมนี้บนหน้าจอ</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>แนวนอน</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>แนวตั้ง</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>เกมจะปิดและเริ่มใหม่ในแนวตั้ง</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>เกมจะปิดและเริ่มใหม่ในแนวนอน</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>รีสตาร์ตเกมหรือไม่</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>บันทึกและรีสตาร์ต</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>เดือนก่อนหน้า</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>เดือนถัดไป</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>การแสดงผล</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (แนวตั้ง)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (กำหนดเอง)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>ความละเอียด</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>ความละเอียดหน้าจอ</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>ขนาดหน้าจอ Android เป็นพิกเซล มีผลหลังจากรีสตาร์ท</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>เพิ่มความละเอียดที่กำหนดเอง</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>เพิ่ม</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>ความหนาแน่นของพิกเซล</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>ความหนาแน่นของพิกเซล (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>ค่าที่สูงขึ้นทำให้ข้อความและไอคอนบนหน้าจอ Android ใหญ่ขึ้น</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>เพลเยอร์</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>ขนาดของอินเทอร์เฟซ</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>ขนาดของปุ่มและข้อความของเพลเยอร์ มีผลหลังจากรีสตาร์ท</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>ความกว้างและความสูงต้องอยู่ระหว่าง %1 ถึง %2 พิกเซล</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 มีอยู่ในรายการแล้ว</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>บันทึกไว้สำหรับทุกอินสแตนซ์ เลือกได้จากด้านบน</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>ความกว้าง</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>ความสูง</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>ลบ</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>เคอร์เซอร์เมาส์</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>ใช้เคอร์เซอร์เมาส์ของเพลเยอร์เองบนเกม</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>ปิด: ใช้เคอร์เซอร์ของระบบ มีผลทันทีที่บันทึก</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>กราฟิก</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>อัตโนมัติ</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>ซอฟต์แวร์</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>เอนจินกราฟิก</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>โหมดเอนจินกราฟิก</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>โหมดประสิทธิภาพเหมาะกับเกมส่วนใหญ่ ส่วนโหมดความเข้ากันได้ช่วยเมื่อเกมแสดงผลผิดพลาด</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>ประสิทธิภาพ</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>ความเข้ากันได้</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>ตัวเรนเดอร์กราฟิก</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>มีผลหลังจากรีสตาร์ท</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>เท็กซ์เจอร์ ASTC</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>วิธีถอดรหัสเท็กซ์เจอร์ที่บีบอัดของเกม</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>ถอดรหัสด้วยซอฟต์แวร์</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>ถอดรหัสด้วยฮาร์ดแวร์</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>เพลเยอร์</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>ตัวเรนเดอร์อินเทอร์เฟซ</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>วิธีที่เพลเยอร์วาดหน้าต่างของตนเอง มีผลหลังจากรีสตาร์ท</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>ใช้ GPU แยกเป็นหลัก</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>ใช้การ์ดจอแยกเมื่อคอมพิวเตอร์มีการ์ดจอสองตัว</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>การ์ดจอ</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>ตัวเรนเดอร์ไม่ได้รายงาน</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>กำลังโหลด</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>กำลังรีสตาร์ท</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>ประสิทธิภาพ</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 คอร์</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 คอร์</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>โปรเซสเซอร์และหน่วยความจำ</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>การจัดสรร CPU</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>จำนวนคอร์โปรเซสเซอร์ที่อินสแตนซ์ใช้ได้ มีผลหลังจากรีสตาร์ท</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>การจัดสรรหน่วยความจำ</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>หน่วยความจำที่จัดสรรให้อินสแตนซ์ มีผลหลังจากรีสตาร์ท</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>อัตราเฟรม</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>จำนวนเฟรมต่อวินาทีสูงสุดที่อินสแตนซ์วาด</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>เปิดใช้อัตราเฟรมสูง</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>อนุญาตให้เกมขอมากกว่า 60 เฟรมต่อวินาที</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>เปิดใช้ VSync</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>ป้องกันภาพฉีกขาด แต่อาจทำให้การตอบสนองช้าลงเล็กน้อย</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>แสดง FPS ระหว่างเล่นเกม</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>ตัวนับอัตราเฟรมยังไม่แสดงบนแพลตฟอร์มนี้</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>ค่าเริ่มต้น</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>การตั้งค่า</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>บันทึกการเปลี่ยนแปลงแล้ว รีสตาร์ท %1 เพื่อใช้การเปลี่ยนแปลง</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>บันทึกการเปลี่ยนแปลงแล้ว</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>ละทิ้ง</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>บันทึกการเปลี่ยนแปลง</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>แนะนำ: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>ปิด</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>กด F11 เพื่อออกจากโหมดเต็มหน้าจอ</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>ล็อกเคอร์เซอร์เมาส์แล้ว กด Ctrl + Shift + F8 เพื่อปลดล็อก</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>ปลดล็อกเคอร์เซอร์เมาส์แล้ว</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>ตรวจพบเกมแพด พร้อมใช้งานการควบคุมแล้ว</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>นำเข้าโฟลเดอร์ไม่ได้ ให้วางไฟล์แทน</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>ตรวจพบกล้องหลายตัว</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>เลือกกล้องที่แอปใช้ได้ในการตั้งค่า &gt; อุปกรณ์</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>เปิดการตั้งค่า</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>ภายหลัง</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 ไม่พร้อมใช้งานในเวอร์ชันนี้</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>ตัวบันทึกมาโคร</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>ตัวจัดการสื่อ</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>การซิงค์อินสแตนซ์</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>การแปลหน้าจอ</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>ไม่สามารถแปลหน้าจอได้</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>คอมพิวเตอร์ของคุณใช้พลังงานจากแบตเตอรี่ เสียบที่ชาร์จเพื่อประสิทธิภาพที่ดีที่สุด</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>ลดหน่วยความจำแล้ว: คืนพื้นที่ %1 MB</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>โหมดเครื่องบิน: เปิด</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>โหมดเครื่องบิน: ปิด</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>ดูเพิ่มเติม</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ตกลง</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>อัปเดตการควบคุมเกมแล้ว</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>อัปเดตการควบคุมเกมเริ่มต้นแล้ว หากคุณสร้างการควบคุมของคุณเอง การควบคุมเหล่านั้นจะไม่ได้รับผลกระทบ</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>ไม่พบโปรแกรมสำหรับเปิด %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>หน้านี้อยู่บนคลาวด์ของผลิตภัณฑ์ และยังไม่ได้กำหนดที่อยู่คลาวด์</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>กด {%1} เพื่อใช้เมาส์มองไปรอบๆ</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>อัปเดตเอฟเฟกต์เกมแล้ว</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>กำลังใช้แบตเตอรี่</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>ไม่ต้องแสดงอีก</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>หยุดการบันทึกมาโครก่อน</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>ไม่มีการดำเนินการใดๆ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>ยกเลิก</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>คัดลอกลิงก์แล้ว</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>สิ้นสุด GameRoom ของคุณไหม</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>ผู้ชมของคุณจะไม่เห็นเกมของคุณอีกต่อไป และแชทจะสิ้นสุดลง</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>สิ้นสุด GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>ส่งออกมาโครเรียบร้อยแล้ว</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>รวมมาโครเป็นหนึ่งเรียบร้อยแล้ว</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>นำเข้ามาโคร %1 รายการสำเร็จแล้ว</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>นำเข้ามาโคร %1 รายการสำเร็จแล้ว</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>เกี่ยวกับโฆษณาเหล่านี้</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>โฆษณาช่วยให้ %1 ใช้งานได้ฟรี คุณปิดได้ที่ การตั้งค่า &gt; การกำหนดลักษณะ</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>อนุญาตโฆษณาหรือไม่</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>โฆษณาช่วยให้ %1 ใช้งานได้ฟรี อนุญาตโฆษณาเพื่อสนับสนุน คุณเปลี่ยนได้ทุกเมื่อที่ การตั้งค่า &gt; การกำหนดลักษณะ</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>อนุญาตโฆษณา</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>ไม่ใช่ตอนนี้</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>เลื่อนลง</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>มีปัญหาในการลงชื่อเข้าใช้ใช่ไหม</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>โฆษณานี้แสดงโดยเกม</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>กำลังตรวจหาการอัปเดตเอฟเฟกต์เกม…</translation>
        </message>
    </context>
</TS>
