<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>مخصص</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>حدث خطأ غير متوقع أثناء تحديث عناصر التحكم.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>الافتراضي</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>تم تصدير المخططات بنجاح</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>تم استيراد المخططات بنجاح</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>لا توجد حاليًا مخططات تحكم متاحة لهذا التطبيق.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>تم تحديث ملف CFG</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>استدعاء راجع</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>علامة التصويب</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>علامة التصويب</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>صليب</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>نقطة</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>صليب ونقطة</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>دائرة</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>صورة خاصة</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>إظهار علامة التصويب</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>اللون</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>العتامة</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>اختر صورة…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>حجم الصورة كبير جدًا</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>الصور</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>الاحتفاظ بالمفاتيح</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>لوحة الاتجاهات</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>التمرير من الحافة</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>نظرة حرة</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>قفل المؤشر</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>لوحة اتجاهات MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>البطل</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>مهارة MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>مهارة MOBA</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>نوع النطاق</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>التكبير بالماوس</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>المؤشر الأصلي</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>التصويب</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>النظر حولك</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>إطلاق النار</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>تدوير</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>البرنامج النصي</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>التمرير</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>المفاتيح الأصلية</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>التمرير الذكي</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>الحالة</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>سحب</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>نقرة</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>نقر متكرر</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>إمالة</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>محرّر عناصر التحكم</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>تم حفظ التغييرات</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>تمت إعادة تعيين عناصر التحكم</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>أدخل اسمًا</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>يوجد مخطط بهذا الاسم</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>نقرة</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>نقر متكرر</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>لوحة الاتجاهات</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>التصويب</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>سحب</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>تكبير/تصغير</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>تدوير</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>إمالة</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>نظرة حرة</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>التمرير</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>التمرير من الحافة</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>التكبير بالماوس</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>لوحة اتجاهات MOBA</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>مهارة MOBA</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>التمرير الذكي</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>البرنامج النصي</translation>
        </message>
        <message>
            <source>State</source>
            <translation>الحالة</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>استدعاء راجع</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>قفل المؤشر</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>المؤشر الأصلي</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>الاحتفاظ بالمفاتيح</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>المفاتيح الأصلية</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>المخطط</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>لا يوجد مخطط</translation>
        </message>
        <message>
            <source>New</source>
            <translation>جديد</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>استنساخ</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>إعادة تسمية</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>لوحة المفاتيح</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>ذراع التحكم</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>اسحب عنصر تحكم إلى الصورة</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>استيراد</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>تحديث</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>فتح المجلد</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>إعادة تعيين</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>هل تريد تنزيل أحدث عناصر التحكم لهذا التطبيق؟ ستفقد التغييرات غير المحفوظة.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>جارٍ التحديث…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>اختر ملف عناصر التحكم</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>ملفات Cfg (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>لا يمكن استيراد هذا الملف: إنه ليس ملف عناصر تحكم لهذا الإصدار.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>لا يمكن أن يحتوي الاسم على %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>لا توجد وحدة تحكم متصلة</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>تكبير/تصغير</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>العصا اليسرى</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>العصا اليمنى</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS لأعلى</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS لأسفل</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS لليسار</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS لليمين</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS لأعلى</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS لأسفل</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS لليسار</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS لليمين</translation>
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
            <translation>تصدير المخططات</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>حفظ المخططات باسم</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>ملفات Cfg (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>استيراد المخططات</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>يوجد مخطط بهذا الاسم: استورده باسم</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>هذا الاسم مستخدم أو فارغ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>استيراد</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>البرنامج النصي</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>أمر واحد في كل سطر. انقر على الصورة، ثم انقر بزر الماوس الأيمن على نقطة لإدراج موضعها.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>يحتوي البرنامج النصي على أمر غير معروف.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>لصق</translation>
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
            <translation>مشاهد واحد</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>المشاهدون: %1</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>إلغاء كتم صوت البث</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>كتم صوت البث</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>لا توجد رسائل بعد</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>قل شيئًا</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>إرسال</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>الملاحظات</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>إنهاء GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>تحتاج اللحظات إلى سحابة Lumio، ولا يمكن الوصول إليها الآن</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>تصدير وحدات الماكرو</translation>
        </message>
        <message>
            <source>All</source>
            <translation>الكل</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>لا توجد وحدات ماكرو لتصديرها</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>تصدير وحدات الماكرو إلى</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>بدأ</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>متوقف</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>اكتمل</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>متوقف مؤقتًا</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>فشل</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>لا يمكن أن يكون الاسم فارغًا</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>يوجد ماكرو بالاسم نفسه بالفعل</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>لا يمكن أن يحتوي اسم الماكرو على الأحرف التالية</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>هذا اسم ملف محجوز</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>يوجد مجلد بالاسم نفسه بالفعل</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>استيراد وحدات الماكرو</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>وحدات الماكرو هذه موجودة بالفعل. استبدلها أو استوردها باسم جديد.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>استبدال</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>إعادة تسمية</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>هذه الملفات ليست وحدات ماكرو ولن يتم استيرادها:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>استيراد</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>إدارة وحدات الماكرو</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>All</source>
            <translation>الكل</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>الأخيرة</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>تظهر هنا وحدات الماكرو التي تشغّلها</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>لا توجد وحدات ماكرو بعد. سجّل واحدة لإعادة تشغيل إدخالاتك في اللعبة.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>تشغيل</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>حذف المجلد</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>تسجيل ماكرو جديد</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>مجلد جديد</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>فتح المجلد</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>لا يمكن أن يكون الاسم فارغًا</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>يوجد ماكرو بالاسم نفسه بالفعل</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>لا يمكن أن يحتوي اسم الماكرو على الأحرف التالية</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>تم استيراد %1 من وحدات الماكرو بنجاح.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>تم تصدير وحدات الماكرو بنجاح.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>هذا اسم ملف محجوز</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>تم استيراد %1 ماكرو بنجاح.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>تم توحيد الماكرو بنجاح</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>يوجد مجلد بالاسم نفسه بالفعل</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>لا يمكن أن يحتوي اسم المجلد على الأحرف التالية</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>هذا الاختصار مستخدم بالفعل</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>السجلات</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>تعديل الماكرو المدمج</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>يظهر هنا نشاط وحدات الماكرو في كل النُسخ</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>دمج</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>جدولة</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>استيراد</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>استيراد وحدات الماكرو</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>ملفات JSON (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>جارٍ قراءة ملفات الماكرو…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>إعدادات %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>التكرار</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>عددًا من المرات</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>لمدة زمنية</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>حتى الإيقاف</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>التكرارات</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>الدقائق</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>الفاصل الزمني (ث)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>السرعة</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>التشغيل عند بدء المشغّل</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>إعادة تشغيل المشغّل كل (د)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>الإيقاف عند الشاشة الرئيسية</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>عدم إظهار هذه النافذة عند الانتهاء</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>الاختصار</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>اضغط على المفاتيح</translation>
        </message>
        <message>
            <source>None</source>
            <translation>لا شيء</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>بلا اختصار</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>لا يمكنك إنشاء المزيد من المجلدات الفرعية</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>مجدول وحدات الماكرو</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>مرة واحدة</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 ي</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 س</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 د</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 ث</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>كل %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>جدولة جديدة</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>لا توجد جداول. أضف جدولة لتشغيل ماكرو في وقت محدد.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>هل تريد حذف هذه الجدولة؟</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>ماكرو</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>التاريخ</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>الوقت</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>التكرار كل</translation>
        </message>
        <message>
            <source>d</source>
            <translation>ي</translation>
        </message>
        <message>
            <source>h</source>
            <translation>س</translation>
        </message>
        <message>
            <source>min</source>
            <translation>د</translation>
        </message>
        <message>
            <source>s</source>
            <translation>ث</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>جدولة</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>لا يمكن أن يكون الاسم فارغًا</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>يوجد ماكرو بالاسم نفسه بالفعل</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>لا يمكن أن يحتوي اسم الماكرو على الأحرف التالية</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>هذا اسم ملف محجوز</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>يوجد مجلد بالاسم نفسه بالفعل</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>تعديل الماكرو المدمج</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>دمج وحدات الماكرو</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>أضف وحدات الماكرو المراد تشغيلها بالترتيب</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>التكرارات</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>الفاصل الزمني (ث)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>التأخير (ث)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>السرعة</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>إزالة</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>دمج</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>تحديث</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>توحيد: هل أنت متأكد؟</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>توحيد</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>تجميع</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>تقسيم</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>عمليات المزامنة</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>يتكرر إدخالك في هذه النسخة في النُسخ أدناه.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>اختر النُسخ التي تكرر إدخالك في هذه النسخة.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>لا توجد نسخة أخرى قيد التشغيل. شغّل نسخة للمزامنة معها.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>إيقاف المزامنة</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>بدء المزامنة</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>حول</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>تعذّر التحقق من وجود تحديثات.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>الإصدار %1 متاح.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 محدَّث.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>الإصدار %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>النظام</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1، ذاكرة %2 ميغابايت، %3 معالجات</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>التحديثات</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>التحقق من التحديثات غير متاح في هذا الإصدار بعد.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>التحقق من وجود تحديثات</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>صورة نظام غير معروفة</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>يتطلب التحقق من التحديثات سحابة المنتج، ولم يتم تكوين عنوان للسحابة.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>إعلان</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>العب الآن</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>متقدم</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>تعذّر تغيير الإعداد في Android.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>احفظ التغييرات وأعد التشغيل لإكمالها.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>فشل تبديل ABI</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>جسر تصحيح أخطاء Android</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>جسر تصحيح أخطاء Android (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>يتيح لأدوات التطوير الاتصال بـ Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>الذاكرة</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>مشاركة صفحات الذاكرة المتطابقة</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>استعادة الذاكرة التي لا يستخدمها Android</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>تبديل الذاكرة إلى القرص</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>معماريات التطبيقات المدعومة</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>لم يُبلَّغ عنها لهذه النسخة</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>تم حفظ التغييرات</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>تصحيح الإدخال</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>إظهار النقرات</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>يضع Android علامة على كل لمسة على شاشته.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>موقع المؤشر</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>يعرض Android موضع كل لمسة ومسارها.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>التنزيل تلقائيًا باستخدام %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>نزّل %1 للحصول على تجربة أفضل</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>التنزيل يدويًا من صفحتنا الرسمية</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>الأجهزة</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>الصوت</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>مكبّر الصوت</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>اختيار جهاز غير متاح في هذا الإصدار بعد.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>الميكروفون</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>تشغيل صوت عند كل نقرة</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>الكاميرا</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>هذا الجهاز غير مدعوم</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>الافتراضي للنظام</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>تحذير بشأن الأداء</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>يقتصر %1 حاليًا على استخدام نواة معالج واحدة على جهاز الكمبيوتر. اقرأ الأسئلة الشائعة التي تشرح كيفية حل هذه المشكلة.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>قراءة الأسئلة الشائعة</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>تعذّر تشغيل مدير المثيلات</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord لا يعمل على هذا الكمبيوتر: لا يمكن عرض اللعبة التي تلعبها هناك</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>تعذّر تشغيل أداة النسخ الاحتياطي</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>جارٍ بدء تشغيل Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>تعذّر فتح المتصفح</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>علامة تبويب جديدة</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>إغلاق علامة التبويب</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>للأمام</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>إعادة التحميل</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>لا توجد علامة تبويب مفتوحة</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>إغلاق المتصفح</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>جارٍ تنزيل %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>تم تنزيل %1</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>لم يتم تنزيل %1: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>فتح المجلد</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>تعذّر فتح نافذة الدردشة</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>تصغير</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>لا يوجد اتصال بالإنترنت</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>يُرجى التحقق من اتصالك بالإنترنت</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>إعادة المحاولة</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>تم الإصلاح بنجاح</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>يمكنك الآن بدء تشغيل Tarvix.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>يُرجى التواصل مع %1 للحصول على مزيد من المساعدة.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>جارٍ إجراء إصلاح بسيط</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>لحظات قليلة أخرى، سينتهي الأمر في وقت قصير جدًا.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>الهاتف</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>ملف تعريف الجهاز</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>طراز الهاتف</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>تعذّر جلب قائمة طرازات الهواتف.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>الهاتف الذي يراه Android والتطبيقات.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>شبكة الجوّال</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>الشركة المصنّعة المخصّصة</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>العلامة التجارية المخصّصة</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>الطراز المخصّص</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>صلاحيات الجذر</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>تفعيل صلاحيات الجذر</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>يتيح للتطبيقات العمل بصلاحيات المسؤول داخل Android.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>لا تتوفر صلاحيات الجذر في هذا الإصدار.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>الافتراضي للنظام</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>وضع توفير الطاقة</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>يخفض معدل إطارات اللعبة لتوفير الطاقة ووقت المعالج.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>معدل الإطارات</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 إطار/ث</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>صوت اللعبة</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>إغلاق %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>هل ترغب في تجربة هذه الألعاب الرائجة قبل المغادرة؟</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>تشغيل هذا التطبيق دائمًا بملء الشاشة</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>عناصر التحكم في اللعبة</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>مخطط التحكم</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>لا يحتوي هذا التطبيق على عناصر تحكم في اللعبة.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>تعيين المفاتيح</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>إظهار عناصر التحكم على الشاشة</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>العتامة</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>إظهار عناصر التحكم في ذراع الألعاب</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>حساسية الماوس</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>إعدادات الألعاب</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>ملء الشاشة</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>تشغيل كل التطبيقات بملء الشاشة</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>التشغيل بملء الشاشة لكل تطبيق على حدة</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>مفتاح لكل لعبة مثبّتة.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>قائمة الألعاب المثبّتة غير متاحة في هذا الإصدار بعد.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>مفتاح Esc</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>يؤدي Esc إلى الخروج من ملء الشاشة</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>يحرّر Esc مؤشر الماوس المقفل</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>ذراع التحكم</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>اكتشاف أذرع التحكم</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>تتحكم أذرع التحكم في الألعاب عبر خرائط المفاتيح الخاصة بها.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>أعلمني عند توصيل ذراع تحكم</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>الاهتزاز</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>ينقل اهتزاز اللعبة إلى ذراع التحكم.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>الدعم الأصلي لأذرع التحكم</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>يسلّم ذراع التحكم إلى الألعاب التي تدعمه بنفسها.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>On</source>
            <translation>تشغيل</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>تلقائي</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>نافذة Fle المنبثقة</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>التثبيت من Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>ستتم إعادة توجيهك إلى Google Play، سجّل الدخول بحساب Google الذي تريده للتنزيل</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>حدث خطأ ما</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>حدثت مشكلة في الاتصال بالشبكة. يُرجى المحاولة مرة أخرى لاحقًا.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>مدير الوسائط</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>جارٍ رفع اللحظة إلى حسابك في Lumio</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>جارٍ رفع التسجيل إلى حسابك في Lumio</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>لا يمكن أن يكون اسم الفيديو فارغًا</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>لا يمكن أن يحتوي اسم الفيديو على الأحرف التالية:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>لا يمكن أن يكون اسم الفيديو اسم ملف محجوزًا</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>يوجد فيديو بالاسم نفسه بالفعل</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>تعذّرت إعادة تسمية ملف الفيديو</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>اللحظات الملتقطة: %1</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>التسجيلات: %1</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>لقطات الشاشة</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>فتح المجلد السحابي</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>اللحظات</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>التسجيلات</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>لا توجد لحظات بعد</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>لا توجد تسجيلات بعد</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>تحميل المزيد</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>تُحفظ لقطات الشاشة في معرض Android وفي مجلد على هذا الكمبيوتر.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>فتح في Android</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>فتح المجلد</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>إعادة محاولة الرفع</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>تشغيل</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>إعادة تسمية</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>فتح على السحابة</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>الرفع إلى السحابة</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>فتح الملف المحلي</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>التفضيلات</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>لغة المشغّل ولغة Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>لغة النظام</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>الإشعارات</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>عرض إشعارات Android على سطح المكتب</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>إخفاء الإشعارات بعد بضع ثوانٍ</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>النافذة</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>إبقاء المشغّل فوق النوافذ الأخرى</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>إظهار الشريط الجانبي</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>إنشاء اختصارات على سطح المكتب للألعاب المثبّتة</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>المشاركة</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>إظهار اللعبة التي ألعبها على Discord</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>السماح بالإعلانات</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>الإعلانات تُبقي %1 مجانيًا.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>مجلد الوسائط</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>الصور/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>تغيير</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>اختيار مجلد الوسائط</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>الإشعارات الفورية</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>الأخبار والعروض التي يمكن أن يرسلها لك %1.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>إدارة</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>برنامج خدمات %1 غير مثبّت.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>اقتراح تسجيل الدخول عبر Google عند بدء لعبة</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>السماح لـ Android بفتح مجلدي المستندات والصور</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>يسري بعد إعادة التشغيل.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>مكان حفظ لقطات الشاشة.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>ترجمة الشاشة</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>تعذّرت ترجمة الشاشة</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>تحقق من اتصالك بالإنترنت وحاول مرة أخرى.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>جارٍ ترجمة الشاشة…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>لا توجد ترجمة بعد</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>ترجمة عبر السحابة: قد تختلف النصوص عن نصوص اللعبة.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>ترجمة مرة أخرى</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>الأداء</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>العرض</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>الرسومات</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>إعدادات الألعاب</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>الأجهزة</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>ذراع التحكم</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>التفضيلات</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>الهاتف</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>الاختصارات</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>بيانات المستخدم</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>متقدم</translation>
        </message>
        <message>
            <source>About</source>
            <translation>حول</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>الاختصارات</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>إخفاء المشغّل أو إظهاره</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>فتح الإعدادات</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>ملء الشاشة</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>الشاشة الرئيسية</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>التطبيقات الحديثة</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>تدوير</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>هزّ</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>رفع مستوى الصوت</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>خفض مستوى الصوت</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>كتم الصوت أو إلغاء كتمه</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>لقطة شاشة</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>تسجيل الشاشة</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>تسجيل لحظة</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>فتح مجلد الوسائط</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>تثبيت ملف APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>فتح محرّر عناصر التحكم</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>تشغيل عناصر تحكم اللعبة أو إيقافها</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>إظهار عناصر التحكم على الشاشة أو إخفاؤها</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>قفل مؤشر الماوس أو تحريره</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>فتح مسجّل وحدات الماكرو</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>إيقاف وحدات الماكرو مؤقتًا أو تشغيلها</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>فتح عمليات المزامنة</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>بدء عمليات المزامنة أو إيقافها</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>فتح مدير النُسخ</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>تعيين الموقع</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>ترجمة الشاشة</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>تشغيل الوضع الاقتصادي أو إيقافه</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>تشغيل وضع الطيران أو إيقافه</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>تحرير الذاكرة</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>الزر الأوسط</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>زر الماوس 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>زر الماوس 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>هذا الاختصار مستخدم بالفعل لإجراء آخر</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>اضغط على المفاتيح</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>الاختصارات الافتراضية</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>استعادة الإعدادات الافتراضية</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>اعرضه من هنا.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>عناصر تحكم اللعبة قيد التشغيل</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>عناصر تحكم اللعبة متوقفة</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>اختر ملف APK</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>تطبيقات Android (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>مستوى الصوت</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>ملء الشاشة</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>إلغاء قفل مؤشر الماوس</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>قفل مؤشر الماوس</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>محرّر عناصر التحكم</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>تثبيت APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>لقطة شاشة</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>مدير الوسائط</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>تدوير</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>هزّ</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>وضع الطيران: قيد التشغيل</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>وضع الطيران: متوقف</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>الوضع الاقتصادي: قيد التشغيل</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>الوضع الاقتصادي: متوقف</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>تقليص الذاكرة</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>العب بملء الشاشة من هنا.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>عناصر التحكم في اللعبة</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: بث مباشر</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>ابدأ البث المباشر</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>مسجّل وحدات الماكرو</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>عمليات المزامنة</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>محادثة المساعد</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>اتجاه اللعبة</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>أين تريد حفظ لقطات الشاشة؟</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>تُحفظ لقطات الشاشة في %1. احتفظ بهذا المجلد أو اختر مجلدًا آخر.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>استخدام الحالي</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>اختيار مجلد</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>لا يمكن حفظ لقطات الشاشة في هذا المجلد. اختر مجلدًا آخر.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>اختيار مجلد لقطات الشاشة</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>إنشاء GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>أنشئ GameRoom الخاص بك</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>يرى المشاهدون هذا الاسم في الدردشة.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>اسمك</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>ابدأ البث المباشر</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>بث لعبتك مباشرةً</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>افتح GameRoom للعبة التي تلعبها. ينضم المشاهدون عبر رابط، ويشاهدون لعبتك، ويتحدثون معك، بل ويمكنهم أيضًا الضغط على مفاتيح في لعبتك.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>متابعة</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>ابدأ البث المباشر</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>لا يمكن بث هذه اللعبة بعد</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>البث المباشر متاح لألعاب مختارة فقط. شغّل إحداها لفتح GameRoom.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>عرض الألعاب المدعومة</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>شارك GameRoom الخاص بك</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>GameRoom الخاص بك مباشر الآن</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>يستضيفه %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>شارك هذا الرابط مع مشاهديك:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>متابعة</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>هل تريد إغلاق Tarvix؟</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>ستتوقف التطبيقات قيد التشغيل وقد يُفقد التقدم غير المحفوظ فيها.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>مساعدة</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>تصغير</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>استعادة</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>تكبير</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>إبقاء في المقدمة</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>المشغّل المصغّر</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>جارٍ جمع تقرير المشكلة…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>الإبلاغ عن مشكلة</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>التسجيل متوقف مؤقتًا</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>جارٍ التسجيل</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>التكرار %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>استئناف</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>إيقاف مؤقت</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>متزامن مع نسخة أخرى</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>المزامنة متوقفة مؤقتًا</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>جارٍ المزامنة</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>استئناف المزامنة</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>إيقاف المزامنة مؤقتًا</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>إيقاف المزامنة</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>ما رأيك في %1؟</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>دقيقة من وقتك تساعدنا على تحسين تجربة اللعب.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>مشاركة الملاحظات</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>ليس الآن</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>تحذير بشأن الأداء</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>العب واربح</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>بيانات المستخدم</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>مساحة القرص</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>تحرير مساحة على القرص</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>يضغط قرص النسخة؛ وتُعاد تشغيل النسخة.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>ضغط القرص غير متاح في هذا الإصدار بعد.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>تحرير مساحة</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>النسخ الاحتياطي</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>النسخ الاحتياطي والاستعادة</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>يحفظ تطبيقات النسخة وبياناتها في ملف، أو يستعيدها منه.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>النسخ الاحتياطي والاستعادة غير متاحين في هذا الإصدار بعد.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>نسخ احتياطي</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>لا توجد مساحة كافية على القرص</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>يحتاج فحص تنسيق القرص إلى %1 غيغابايت فارغة على %2. حرّر بعض المساحة وحاول مرة أخرى.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>فحص تنسيق القرص</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>تنتقل أقراص النسخ إلى التنسيق الحالي، وهذا يتطلب نحو %1 غيغابايت على %2. تُغلق النسخ أثناء التشغيل.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>بدء</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>لاحقًا</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>ينقل أقراص النسخ إلى التنسيق الحالي: يحتاج إلى %1 غيغابايت فارغة على %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>فحص التنسيق</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>استعادة</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>إلغاء كتم الصوت</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>كتم الصوت</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>كتم صوت كل النسخ</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>مجلد جديد</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>خطأ</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>عذرًا! يبدو أن %1 واجه مشكلة ولم يتمكن من التشغيل. يُرجى زيارة مقالة الدعم للاطلاع على نصائح استكشاف الأخطاء وإصلاحها. وإذا استمرت المشكلة، فإن فريق الدعم جاهز لمساعدتك.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>عرض المقالة</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>فشل التشغيل</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>لاستخدام %1، يُرجى تعطيل Hyper-V أولاً.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>الاطلاع على الأسئلة الشائعة</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>خطأ: المحاكاة الافتراضية معطّلة</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>المحاكاة الافتراضية بمساعدة العتاد معطّلة على نظامك. وهي مطلوبة لكي يعمل %1 بشكل صحيح، لذا نوصي بتفعيلها. إذا تعذّر عليك تفعيلها، فجرّب تنزيل %1 إصدار 32 بت.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>تفعيل المحاكاة الافتراضية بالعتاد</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>مستحسن</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>تنزيل %1 - 32 بت</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>قد تحدث مشكلات في الأداء</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>إعدادات نظام غير متوافقة</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>يُرجى تفعيل المحاكاة الافتراضية لبدء استخدام %1 Loft Player.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>معرفة المزيد</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>إعدادات Windows غير متوافقة</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>لتشغيل %1، يمكنك إما تغيير إعدادات Windows أو تثبيت إصدار جديد من %1. لدينا قسم أسئلة شائعة يشرح الخيارات المتاحة بالتفصيل.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>مراجعة الأسئلة الشائعة</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>لا يمكن بدء تشغيل %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>يُرجى تحرير مساحة على القرص لمتابعة استخدام %1.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>عرض المقالة</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>الخروج من %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>يحتاج إلى إصلاح بسيط قبل أن يصبح جاهزًا للتشغيل.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>الإصلاح الآن</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>إيقاف تشغيل غير متوقع. يُرجى إرسال تقرير بالمشكلة.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>الإبلاغ عن مشكلة</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>مساحة القرص منخفضة</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>نفدت مساحة القرص على جهاز الكمبيوتر. يُرجى تحرير بعض المساحة لمتابعة استخدام %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>الذاكرة منخفضة</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> ذاكرة RAM في جهاز الكمبيوتر منخفضة. يُرجى إغلاق بعض التطبيقات لمتابعة استخدام %1.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>معرفة المزيد</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>تعذّر إجراء التغييرات</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>تعذّر على %1 إكمال التغييرات اللازمة لتشغيله. يُرجى تحرير بعض المساحة على القرص وإغلاق النسخ الأخرى ثم المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>يُجري %1 بعض التغييرات</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>تغييرات مطلوبة للتشغيل</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>يحتاج %1 إلى إجراء بعض التغييرات ليعمل لأن بعض ملفات Windows حُدّثت مؤخرًا. قد يستغرق إصلاح المشكلة بضع دقائق.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>أوشكت مساحة القرص على جهاز الكمبيوتر على النفاد. يُرجى تحرير بعض المساحة لمتابعة استخدام %1.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>نفدت مساحة القرص على جهاز الكمبيوتر. يُرجى تحرير مساحة على القرص لمتابعة استخدام %1.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>اختيار ملف (ملفات)</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>اختيار ملف</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>اختيار مجلد</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>تم حفظ لقطة الشاشة.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>لا يمكن تثبيت APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>ملف APK هذا غير متوافق مع إصدار %1 الذي تستخدمه حاليًا. تقدّم المقالة أدناه حلاً لذلك.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>فشلت قراءة ملف الإعدادات.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>تعذّر بدء تشغيل %1</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>يُرجى الانتظار حتى تكتمل عملية تنظيف القرص قبل تشغيل %1.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>لا يمكن بدء تشغيل %1</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>يُرجى الانتظار حتى يكتمل فحص تنسيق القرص قبل تشغيل %1.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>لا يمكن تشغيل %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>يُرجى الانتظار حتى تكتمل عملية النسخ الاحتياطي والاستعادة قبل تشغيل %1.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>حدث خطأ غير متوقع (رمز الخطأ: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>خطأ في بدء تشغيل %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>تتعارض بعض إعدادات Windows مع %1. لحل ذلك، اطّلع على دليلنا المفصّل.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>قراءة المقالة</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>تعذّرت تهيئة الرسومات.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>تعذّر تشغيل %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>لا يمكن بدء تشغيل %1 بسبب مشكلات متعلقة بالرسومات. انقر على "عرض المقالة" للاطلاع على الحلول الممكنة.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>نفدت مساحة القرص على جهاز الكمبيوتر. يُرجى تحرير بعض المساحة لتثبيت ملف APK.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>فتح</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>يلزم إعادة التشغيل</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>ننصح بإعادة تشغيل %1 لأنك بقيت في وضع الطيران لفترة طويلة.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>إعادة التشغيل</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>عدم الإظهار مرة أخرى</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>لم تُلتقط لقطة الشاشة: لم يستجب Android.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>لم يُكمل Android تثبيت %1.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>لم يُكمل Android استيراد الملفات.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>جارٍ معالجة اللحظة، لا يمكن حفظ لحظة جديدة</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>جارٍ معالجة اللحظة</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>تم حفظ الفيديو الخاص بك.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>يلزم وجود ملفات إضافية</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>تتطلب هذه اللعبة إصدارًا مختلفًا من Android. يُرجى اختيار طريقة التنزيل.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>سجّل الدخول إلى حسابك في Tarvix</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>تسجيل الخروج</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>الحساب</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>تحقق من متصفحك</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>أكمل تسجيل الدخول من متصفح الويب</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>لا ترى علامة تبويب المتصفح؟ أعد المحاولة</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>تشغيل وضع اللحظات</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>تم تسجيل الدخول بنجاح</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>أنت الآن جاهز لاستخدام وضع اللحظات وتسجيل أروع لحظات لعبك</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>تم تسجيل دخولك بنجاح.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>مستخدم Lumio</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>تم تسجيل الدخول باستخدام Lumio</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>تسجيل الخروج</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>تأكيد تسجيل الخروج</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>لن تتمكن من الوصول إلى لحظاتك المحفوظة في السحابة. هل تريد بالتأكيد تسجيل الخروج؟</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>العب الآن</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>تم حفظ لحظتك.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>فشل رفع الفيديو: يتجاوز الفيديو المرفوع الحد الأقصى للمدة وهو %1 دقيقة.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>جارٍ رفع %1 إلى حسابك في Lumio</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>لحظة</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>تسجيل</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>حدث خطأ أثناء رفع ملفك. يُرجى المحاولة مرة أخرى</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>فشل رفع اللحظات</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>تم رفع %1 إلى حسابك في Lumio</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>اللحظات</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>لا يمكن تشغيل عدة وحدات ماكرو</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>لا يمكن تشغيل سوى ماكرو واحد في كل مرة</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>ماكرو</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>حظًا أوفر في المرة القادمة</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>ستحصل على فرص أكثر بكثير لربح pebCoin على Tarvix!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>تهانينا!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>أُضيفت أرباحك إلى حسابك.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>لقد ربحت</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>المطالبة بالمكافأة</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>تم تسجيل الدخول بنجاح</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>إضافة بطاقة هدايا</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>أدخل رمز بطاقة الهدايا</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>ستُضاف القيمة إلى رصيدك من pebCoin</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>إضافة إلى الحساب</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>يُرجى الانتظار</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>سجّل الدخول للمطالبة</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>اربح</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>نقدّم لك pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>عملة الألعاب التي كنت تنتظرها.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>اقرأ المزيد</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>استرداد نقدي بنسبة 5%</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>اربح أثناء اللعب</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>اربح حتى %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>عند تسجيل دخولك لأول مرة.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>تسجيل الدخول/الاشتراك</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>حسابي</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>إضافة بطاقة هدايا</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>ما هي pebCoin؟</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>طريقة الاستخدام</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>لا توجد عروض متاحة</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>عد قريبًا لاكتشاف مزيد من طرق ربح pebCoin!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>تسجيل الشاشة</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>أُضيفت قيمة بطاقة الهدايا إلى رصيدك من pebCoin.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>استرداد رمز آخر</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>تسجيل الفيديو</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>إيقاف تسجيل الشاشة</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>حدث خطأ ما. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>رمز بطاقة الهدايا هذا غير صالح أو منتهي الصلاحية.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>خطأ!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>تتطلب هذه الميزة إعدادات مختلفة. يرجى الاطلاع على المقالة لإصلاح المشكلة.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>تعذر بدء التسجيل</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>تعذّر حفظ اللحظة</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>انتهت غرفة اللعب الخاصة بك</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>افتح لعبة أولًا: لكل لعبة اتجاهها الخاص.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>اتجاه اللعبة</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>اختر طريقة عرض هذه اللعبة على الشاشة.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>أفقي</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>عمودي</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>تُغلق اللعبة وتبدأ من جديد بالوضع العمودي.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>تُغلق اللعبة وتبدأ من جديد بالوضع الأفقي.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>هل تريد إعادة تشغيل اللعبة؟</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>حفظ وإعادة التشغيل</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>الشهر السابق</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>الشهر التالي</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>العرض</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (عمودي)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (مخصّص)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>الدقة</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>دقة العرض</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>حجم شاشة Android بالبكسل. يسري بعد إعادة التشغيل.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>إضافة دقة مخصّصة</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>كثافة البكسل</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>كثافة البكسل (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>القيم الأعلى تجعل النصوص والرموز على شاشة Android أكبر.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>المشغّل</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>حجم الواجهة</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>حجم أزرار المشغّل ونصوصه. يسري بعد إعادة التشغيل.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>يجب أن يكون العرض والارتفاع بين %1 و%2 بكسل.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>الدقة %1 × %2 موجودة في القائمة بالفعل.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>تُحفَظ لكل النُسخ؛ اخترها من الأعلى.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>العرض</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>الارتفاع</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>مؤشر الماوس</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>استخدام مؤشر الماوس الخاص بالمشغّل فوق الألعاب</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>عند الإيقاف: مؤشر النظام. يُطبَّق فور الحفظ.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>الرسومات</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>تلقائي</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>البرنامج</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>محرّك الرسومات</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>وضع محرّك الرسومات</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>وضع الأداء يناسب معظم الألعاب؛ ووضع التوافق يساعد عندما تُعرض اللعبة بشكل خاطئ.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>الأداء</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>التوافق</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>عارض الرسومات</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>يسري بعد إعادة التشغيل.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>نسيج ASTC</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>طريقة فك ترميز الأنسجة المضغوطة في الألعاب.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>فك الترميز بالبرنامج</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>فك الترميز بالعتاد</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>المشغّل</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>عارض الواجهة</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>طريقة رسم المشغّل لنافذته. يسري بعد إعادة التشغيل.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>تفضيل وحدة معالجة الرسومات المخصّصة</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>يستخدم بطاقة الرسومات المنفصلة إذا كان في الكمبيوتر بطاقتان.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>بطاقة الرسومات</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>لم يُبلغ عنها العارض</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>جارٍ التحميل</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>جارٍ إعادة التشغيل</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>الأداء</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>نواة واحدة</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 أنوية</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 ميغابايت</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>المعالج والذاكرة</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>تخصيص المعالج</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>أنوية المعالج التي يمكن للنسخة استخدامها. يسري بعد إعادة التشغيل.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>تخصيص الذاكرة</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>الذاكرة المخصّصة للنسخة. يسري بعد إعادة التشغيل.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>معدل الإطارات</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>أقصى عدد من الإطارات في الثانية ترسمه النسخة.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>تفعيل معدلات الإطارات العالية</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>يتيح للألعاب طلب أكثر من 60 إطارًا في الثانية.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>تفعيل المزامنة الرأسية (VSync)</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>يمنع تمزّق الصورة؛ وقد يضيف تأخيرًا بسيطًا في الاستجابة.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>عرض عدد الإطارات في الثانية أثناء اللعب</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>لا يُعرض عداد معدل الإطارات على هذا النظام بعد.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>الافتراضي</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>تم حفظ التغييرات. أعد تشغيل %1 لتطبيقها.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>تم حفظ التغييرات</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>تجاهل</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>حفظ التغييرات</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>المستحسن: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>اضغط على F11 للخروج من ملء الشاشة</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>تم قفل مؤشر الماوس. اضغط على Ctrl + Shift + F8 لإلغاء القفل</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>تم إلغاء قفل مؤشر الماوس</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>تم اكتشاف ذراع تحكم. عناصر التحكم الخاصة به جاهزة للاستخدام</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>لا يمكن استيراد المجلدات. أفلِت الملفات بدلاً من ذلك</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>تم اكتشاف عدة كاميرات</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>اختر الكاميرا التي تستخدمها التطبيقات من الإعدادات &gt; الجهاز.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>فتح الإعدادات</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>لاحقًا</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 غير متاح في هذا الإصدار</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>مسجّل وحدات الماكرو</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>مدير الوسائط</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>مزامنة النُسخ</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>ترجمة الشاشة</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>تعذّرت ترجمة الشاشة</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>يعمل الكمبيوتر على البطارية. وصّل الشاحن للحصول على أفضل أداء</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>تم تقليص الذاكرة: تحرير %1 ميغابايت</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>وضع الطيران: قيد التشغيل</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>وضع الطيران: متوقف</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>معرفة المزيد</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>تم تحديث عناصر تحكم اللعبة</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>تم تحديث عناصر تحكم اللعبة الافتراضية. لن تتأثر عناصر التحكم التي أنشأتها بنفسك.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>لم يُعثر على برنامج لفتح %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>هذه الصفحة على سحابة المنتج، ولم يتم تكوين عنوان للسحابة.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>اضغط {%1} لاستخدام الماوس للنظر حولك.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>تم تحديث تأثيرات اللعبة</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>يعمل على البطارية</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>عدم الإظهار مرة أخرى</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>أوقف تسجيل الماكرو أولًا</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>لم يتم تنفيذ أي عملية</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>تم نسخ الرابط</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>هل تريد إنهاء GameRoom الخاص بك؟</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>لن يتمكن مشاهدوك من رؤية لعبتك بعد الآن، وستنتهي الدردشة.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>إنهاء GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>تم تصدير وحدات الماكرو بنجاح.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>تم توحيد الماكرو بنجاح</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>تم استيراد %1 ماكرو بنجاح.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>تم استيراد %1 من وحدات الماكرو بنجاح.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>حول هذه الإعلانات</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>الإعلانات تبقي %1 مجانيًا. يمكنك إيقافها من الإعدادات &gt; التفضيلات.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>هل تريد السماح بالإعلانات؟</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>الإعلانات تبقي %1 مجانيًا. اسمح بها لدعمه؛ يمكنك تغيير ذلك في أي وقت من الإعدادات &gt; التفضيلات.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>السماح بالإعلانات</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>ليس الآن</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>التمرير لأسفل</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>هل تواجه مشكلة في تسجيل الدخول؟</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>تعرض اللعبة هذا الإعلان.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>جارٍ البحث عن تحديثات تأثيرات الألعاب…</translation>
        </message>
    </context>
</TS>
