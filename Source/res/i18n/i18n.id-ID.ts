<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Kustom</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>Terjadi kesalahan tak terduga saat memperbarui kontrol.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Skema berhasil diekspor</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Skema berhasil diimpor</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>Saat ini belum ada skema kontrol untuk aplikasi ini.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>CFG telah diperbarui</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>Callback</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>Crosshair</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Crosshair</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Silang</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Titik</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Silang dan titik</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Lingkaran</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Gambar sendiri</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Tampilkan crosshair</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Warna</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Ukuran</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opasitas</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Pilih gambar…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>Ukuran gambar terlalu besar</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Gambar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Jangan teruskan tombol</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>D-pad</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Gulir tepi</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Tampilan bebas</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>Kunci kursor</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>D-pad MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>Hero</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>Skill MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>Skill MOBA</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Jenis radius</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Zoom mouse</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>Kursor bawaan</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>Bidik</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Lihat sekeliling</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Tembak</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>Putar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>Skrip</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>Gulir</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Tombol asli</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Gulir pintar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>Status</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>Geser</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>Ketuk</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>Ketuk berulang</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>Miringkan</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>Editor kontrol</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Perubahan disimpan</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Kontrol diatur ulang</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Masukkan nama</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>Skema dengan nama itu sudah ada</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>Ketuk</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>Ketuk berulang</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>D-pad</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Bidik</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>Geser</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Putar</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Miringkan</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>Tampilan bebas</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Gulir</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Gulir tepi</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Zoom mouse</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>D-pad MOBA</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>Skill MOBA</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Gulir pintar</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>Skrip</translation>
        </message>
        <message>
            <source>State</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>Callback</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>Kunci kursor</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>Kursor bawaan</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>Jangan teruskan tombol</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Tombol asli</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Skema</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>Tanpa skema</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Baru</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Duplikat</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Ganti nama</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Hapus</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Keyboard</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Seret kontrol ke gambar</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Impor</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Ekspor</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Perbarui</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Buka folder</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Atur ulang</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>Unduh kontrol terbaru untuk aplikasi ini? Perubahan yang belum disimpan akan hilang.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Memperbarui…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Pilih file kontrol</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>File cfg (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>File ini tidak dapat diimpor: ini bukan file kontrol untuk versi ini.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>Nama tidak boleh berisi %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>Tidak ada gamepad yang terhubung</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>Stik kiri</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Stik kanan</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS atas</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS bawah</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS kiri</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS kanan</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS atas</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS bawah</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS kiri</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS kanan</translation>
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
            <translation>Ekspor skema</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Ekspor</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>Simpan skema sebagai</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>File cfg (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>Impor skema</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>Skema dengan nama ini sudah ada. Impor sebagai</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>Nama ini sudah dipakai atau kosong</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Impor</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>Skrip</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>Satu perintah per baris. Klik gambar, lalu klik kanan sebuah titik untuk menyisipkan posisinya.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>Skrip berisi perintah yang tidak dikenal.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Tempel</translation>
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
            <translation>1 penonton</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>%1 penonton</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>Bunyikan siaran</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Bisukan siaran</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Salin</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>Belum ada pesan</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Katakan sesuatu</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Kirim</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Masukan</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Akhiri GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>Momen memerlukan cloud Lumio, yang saat ini tidak dapat dijangkau</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>Ekspor makro</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Semua</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>Tidak ada makro untuk diekspor</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Ekspor</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>Ekspor makro ke</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>Dimulai</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Dihentikan</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Selesai</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Dijeda</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Gagal</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Nama tidak boleh kosong</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Makro dengan nama yang sama sudah ada</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Nama makro tidak boleh berisi karakter berikut</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Ini adalah nama file yang dicadangkan</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Folder dengan nama yang sama sudah ada</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Impor makro</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>Makro ini sudah ada. Ganti atau impor dengan nama baru.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ganti</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Ganti nama</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>File berikut bukan makro dan tidak diimpor:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Impor</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>Pengelola makro</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Semua</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Terbaru</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Cari</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>Makro yang Anda putar akan muncul di sini</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>Belum ada makro. Rekam satu untuk memutar ulang input Anda di game.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Putar</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Hapus folder</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Hapus</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Rekam makro baru</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>Folder baru</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Buka folder</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Nama tidak boleh kosong</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Makro dengan nama yang sama sudah ada</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Nama makro tidak boleh berisi karakter berikut</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 makro berhasil diimpor.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Makro berhasil diekspor.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Ini adalah nama file yang dicadangkan</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 makro berhasil diimpor.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Makro berhasil disatukan</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Folder dengan nama yang sama sudah ada</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>Nama folder tidak boleh berisi karakter berikut</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>Pintasan ini sudah digunakan</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Log</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Edit makro gabungan</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>Aktivitas makro setiap instans muncul di sini</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Gabungkan</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Jadwalkan</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Impor</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Ekspor</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Impor makro</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>File JSON (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Membaca file makro…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>Pengaturan %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Ulangi</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>Sejumlah kali</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>Selama waktu tertentu</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>Sampai dihentikan</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Perulangan</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Menit</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Interval (dtk)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Kecepatan</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Putar saat pemutar dimulai</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Mulai ulang pemutar setiap (mnt)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Berhenti di layar utama</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>Jangan tampilkan jendela ini setelah selesai</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Pintasan</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Tekan tombolnya</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Tidak ada</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>Tanpa pintasan</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>Anda tidak dapat membuat subfolder lagi</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Penjadwal makro</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Sekali</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 hr</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 j</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 mnt</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 dtk</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>Setiap %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>Jadwal baru</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>Tidak ada jadwal. Tambahkan jadwal untuk memutar makro pada waktu tertentu.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>Hapus jadwal ini?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Hapus</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Tanggal</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Waktu</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Ulangi setiap</translation>
        </message>
        <message>
            <source>d</source>
            <translation>hr</translation>
        </message>
        <message>
            <source>h</source>
            <translation>j</translation>
        </message>
        <message>
            <source>min</source>
            <translation>mnt</translation>
        </message>
        <message>
            <source>s</source>
            <translation>dtk</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Jadwalkan</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Simpan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Nama tidak boleh kosong</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Makro dengan nama yang sama sudah ada</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Nama makro tidak boleh berisi karakter berikut</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Ini adalah nama file yang dicadangkan</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Folder dengan nama yang sama sudah ada</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Edit makro gabungan</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Gabungkan makro</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nama</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Tambah</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Tambahkan makro yang akan dijalankan, secara berurutan</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Perulangan</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Interval (dtk)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Jeda (dtk)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Kecepatan</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Hapus</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Gabungkan</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Perbarui</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Satukan: yakin?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>Satukan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Kelompokkan</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Pisahkan</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Operasi sinkronisasi</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Input Anda di instans ini diulangi di instans di bawah.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Pilih instans yang mengulangi input Anda di instans ini.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>Tidak ada instans lain yang berjalan. Mulai satu untuk menyinkronkannya.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Hentikan sinkronisasi</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Mulai sinkronisasi</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>Tentang</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Tidak dapat memeriksa pembaruan.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>Versi %1 tersedia.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 sudah yang terbaru.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versi %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistem</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, memori %2 MB, %3 prosesor</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Pembaruan</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>Pemeriksaan pembaruan belum tersedia di versi ini.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Periksa pembaruan</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Image tidak dikenal</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>Pemeriksaan pembaruan memerlukan cloud produk, dan tidak ada alamat cloud yang dikonfigurasi.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Iklan</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Main sekarang</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Lanjutan</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Pengaturan tidak dapat diubah di Android.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Simpan perubahan dan mulai ulang untuk menyelesaikan.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>Gagal mengganti ABI</translation>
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
            <translation>Memungkinkan alat pengembangan terhubung ke Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Memori</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Bagikan halaman memori yang identik</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Ambil kembali memori yang tidak digunakan Android</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Tukar memori ke disk</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Arsitektur aplikasi yang didukung</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>Tidak dilaporkan untuk instans ini</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Perubahan disimpan</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Debug input</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Tampilkan ketukan</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android menandai setiap sentuhan di layarnya.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>Lokasi penunjuk</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android menampilkan posisi dan jalur setiap sentuhan.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>Unduh otomatis menggunakan %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Unduh %1 untuk pengalaman yang lebih baik</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Unduh manual dari halaman resmi kami</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>Perangkat</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Speaker</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>Pemilihan perangkat belum tersedia di versi ini.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Mikrofon</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Putar suara setiap ketukan</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>Perangkat ini tidak didukung</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Default sistem</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Peringatan performa</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 saat ini hanya dapat menggunakan 1 inti CPU di PC Anda. Baca FAQ yang menjelaskan cara mengatasinya.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>Baca FAQ</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>Pengelola instans tidak dapat dijalankan</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord tidak berjalan di komputer ini: game yang Anda mainkan tidak dapat ditampilkan di sana</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>Alat pencadangan tidak dapat dijalankan</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Memulai Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>Browser tidak dapat dibuka</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>Tab baru</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Tutup tab</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kembali</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Maju</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Muat ulang</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>Tidak ada tab yang terbuka</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Tutup browser</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Mengunduh %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 telah diunduh</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>%1 tidak diunduh: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Buka folder</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>Jendela obrolan tidak dapat dibuka</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>Perkecil</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>Tidak ada koneksi internet</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Periksa koneksi internet Anda</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Coba lagi</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Perbaikan berhasil</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Sekarang Anda dapat memulai Tarvix.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Terjadi kesalahan</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Silakan hubungi %1 untuk bantuan lebih lanjut.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Perbaikan kecil sedang berlangsung</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>Sebentar lagi, sebentar saja akan selesai.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>Ponsel</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Profil perangkat</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Model ponsel</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>Daftar model ponsel tidak dapat diambil.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Ponsel yang dilihat oleh Android dan aplikasi.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Jaringan seluler</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>Produsen khusus</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>Merek khusus</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>Model khusus</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Akses root</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Aktifkan akses root</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Memungkinkan aplikasi berjalan dengan hak administrator di dalam Android.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>Akses root tidak tersedia di edisi ini.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>Default sistem</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Mode hemat</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Menurunkan frame rate game untuk menghemat daya dan waktu prosesor.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Kecepatan bingkai</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Suara game</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>Tutup %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>Ingin mencoba game populer ini sebelum pergi?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>Selalu buka aplikasi ini dalam layar penuh</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Kontrol game</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Skema kontrol</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>Aplikasi ini tidak memiliki kontrol game.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Pemetaan tombol</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Tampilkan kontrol di layar</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opasitas</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Tampilkan kontrol gamepad</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Sensitivitas mouse</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Pengaturan game</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Layar penuh</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Buka setiap aplikasi dalam layar penuh</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Buka dalam layar penuh, per aplikasi</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>Satu sakelar untuk setiap game yang terpasang.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>Daftar game yang terpasang belum tersedia di versi ini.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Tombol Esc</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc keluar dari layar penuh</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc membebaskan kursor mouse yang terkunci</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>Deteksi gamepad</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>Gamepad mengendalikan game melalui peta tombolnya.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Beri tahu saya saat gamepad tersambung</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Getaran</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Meneruskan getaran game ke gamepad.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Dukungan gamepad bawaan</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Menyerahkan gamepad ke game yang mendukungnya sendiri.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Mati</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Nyala</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Otomatis</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Pop-up Fle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Pasang dari Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Anda akan dialihkan ke Google Play. Login dengan akun Google pilihan Anda untuk mengunduh</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Terjadi kesalahan</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>Terjadi masalah saat menghubungkan ke jaringan. Silakan coba lagi nanti.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Oke</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>Pengelola media</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>Mengunggah Momen ke akun Lumio Anda</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Mengunggah Rekaman ke akun Lumio Anda</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>Nama video tidak boleh kosong</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>Nama video tidak boleh berisi karakter berikut:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>Nama video tidak boleh berupa nama file yang dicadangkan</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>Video dengan nama yang sama sudah ada</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>Gagal mengganti nama file video</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>%1 Momen Direkam</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 Rekaman</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Tangkapan layar</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Buka folder cloud</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Momen</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Rekaman</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>Belum ada momen</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>Belum ada rekaman</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Muat lainnya</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>Tangkapan layar disimpan di galeri Android dan di sebuah folder di komputer ini.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Buka di Android</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Buka folder</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Coba unggah lagi</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Putar</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Ganti nama</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>Buka di cloud</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>Unggah ke cloud</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Buka file lokal</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Hapus</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Preferensi</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Bahasa</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Bahasa pemutar dan Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Bahasa sistem</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Notifikasi</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Tampilkan notifikasi Android di desktop</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Sembunyikan notifikasi setelah beberapa detik</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Jendela</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Tetap tampilkan pemutar di atas jendela lain</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Tampilkan bilah samping</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Buat pintasan desktop untuk game yang terpasang</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Berbagi</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Tampilkan game yang saya mainkan di Discord</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Izinkan iklan</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Iklan membuat %1 tetap gratis.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Folder media</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Gambar/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Ubah</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Pilih folder media</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Notifikasi push</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>Berita dan penawaran yang boleh dikirim %1 kepada Anda.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Kelola</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>Program layanan %1 tidak terpasang.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Tawarkan login Google saat game dimulai</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Izinkan Android membuka folder Dokumen dan Gambar saya</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Berlaku setelah dimulai ulang.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Tempat tangkapan layar disimpan.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>Terjemahan layar</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Layar tidak dapat diterjemahkan</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Periksa koneksi internet Anda lalu coba lagi.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Coba lagi</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Menerjemahkan layar…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>Belum ada terjemahan</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Diterjemahkan oleh cloud: teks dapat berbeda dari teks gim.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Terjemahkan lagi</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Performa</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Tampilan</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Grafis</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Pengaturan game</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Perangkat</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferensi</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Ponsel</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Pintasan</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>Data pengguna</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Lanjutan</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Tentang</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Pintasan</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Sembunyikan atau tampilkan pemutar</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Buka pengaturan</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Layar penuh</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Beranda</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Kembali</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Aplikasi terbaru</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Putar</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Guncang</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>Volume naik</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Volume turun</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Bisukan atau bunyikan</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Tangkapan layar</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Rekam layar</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Rekam momen</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Buka folder media</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>Pasang APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Buka editor kontrol</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Kontrol game nyala atau mati</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Tampilkan atau sembunyikan kontrol di layar</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Kunci atau bebaskan kursor mouse</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Buka perekam makro</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Jeda atau putar makro</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Buka operasi sinkronisasi</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Mulai atau hentikan operasi sinkronisasi</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Buka pengelola instans</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Atur lokasi</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Terjemahkan layar</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Mode hemat nyala atau mati</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Mode pesawat nyala atau mati</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Kosongkan memori</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Tombol tengah</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Tombol mouse 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Tombol mouse 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Pintasan ini sudah digunakan untuk tindakan lain</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Tekan tombol</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Pintasan default</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Pulihkan default</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>Lihat dari sini.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Kontrol game nyala</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Kontrol game mati</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>Pilih file APK</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Aplikasi Android (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Layar penuh</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Buka kunci kursor mouse</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Kunci kursor mouse</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Editor kontrol</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>Pasang APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Tangkapan layar</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Pengelola media</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Putar</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Guncang</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Mode pesawat: nyala</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Mode pesawat: mati</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Mode hemat: nyala</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Mode hemat: mati</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Rampingkan memori</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Main dalam layar penuh dari sini.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Kontrol game</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: siaran langsung</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Mulai siaran langsung</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Perekam makro</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operasi sinkronisasi</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Obrolan asisten</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientasi game</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>Di mana tangkapan layar disimpan?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>Tangkapan layar disimpan di %1. Pertahankan folder ini atau pilih yang lain.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Gunakan yang sekarang</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Pilih folder</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>Tangkapan layar tidak dapat disimpan di folder ini. Pilih folder lain.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Pilih folder tangkapan layar</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>Buat GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>Buat GameRoom Anda</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>Penonton melihat nama ini di obrolan.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Nama Anda</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Mulai siaran langsung</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Siarkan game Anda secara langsung</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Buka GameRoom untuk game yang sedang Anda mainkan. Penonton bergabung melalui tautan, menonton game Anda, mengobrol dengan Anda, dan bahkan dapat menekan tombol di game Anda.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Lanjutkan</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>Mulai siaran langsung</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>Game ini belum dapat disiarkan</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>Siaran langsung hanya tersedia untuk game tertentu. Mulai salah satunya untuk membuka GameRoom.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>Lihat game yang didukung</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>Bagikan GameRoom Anda</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>GameRoom Anda sedang siaran langsung</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Dipandu oleh %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Bagikan tautan ini kepada penonton Anda:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Salin</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Lanjutkan</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Tutup Tarvix?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>Aplikasi yang berjalan akan berhenti dan kemajuan yang belum disimpan mungkin hilang.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Bantuan</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Perkecil</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Pulihkan</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Perbesar</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Tetap di atas</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Pemutar mini</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Mengumpulkan laporan masalah…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Laporkan masalah</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Perekaman dijeda</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Merekam</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Putaran %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Lanjutkan</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Jeda</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Hentikan</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Disinkronkan dengan instans lain</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Sinkronisasi dijeda</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Menyinkronkan</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Lanjutkan sinkronisasi</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Jeda sinkronisasi</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Hentikan sinkronisasi</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>Bagaimana %1?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>Satu menit waktu Anda membantu kami membuatnya berjalan lebih baik.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Bagikan masukan</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Jangan sekarang</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Peringatan performa</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Main dan menang</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>Data pengguna</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Ruang disk</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Kosongkan ruang disk</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Memadatkan disk instans; instans akan dimulai ulang.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>Pemadatan disk belum tersedia di versi ini.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Kosongkan ruang</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Cadangan</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Cadangkan dan pulihkan</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Menyimpan aplikasi dan data instans ke file, atau memulihkannya.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>Pencadangan dan pemulihan belum tersedia di versi ini.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Cadangkan</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>Ruang disk tidak cukup</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>Pemeriksaan format disk memerlukan ruang kosong %1 GB di %2. Kosongkan ruang lalu coba lagi.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Pemeriksaan format disk</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>Disk instans Anda dipindahkan ke format terbaru, yang memerlukan sekitar %1 GB di %2. Instans ditutup selama proses berjalan.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Mulai</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Nanti</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Memindahkan disk instans ke format terbaru: memerlukan ruang kosong %1 GB di %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Periksa format</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Pulihkan</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>Bunyikan</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Bisukan</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Bisukan semua instans</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>Folder baru</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Kesalahan</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>Ups! Sepertinya %1 mengalami kendala dan tidak dapat dibuka. Silakan kunjungi artikel dukungan kami untuk kiat pemecahan masalah. Jika masalah berlanjut, tim dukungan kami siap membantu.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>Lihat Artikel</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Gagal membuka</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>Untuk menggunakan %1, nonaktifkan Hyper-V terlebih dahulu.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Lihat FAQ</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Keluar</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Kesalahan: Virtualisasi Dinonaktifkan</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>Virtualisasi berbantuan perangkat keras dinonaktifkan di sistem Anda. %1 memerlukannya agar berjalan dengan baik, jadi kami sarankan untuk mengaktifkannya. Jika Anda tidak dapat mengaktifkan virtualisasi, coba unduh %1 32-bit.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Aktifkan Virtualisasi Perangkat Keras</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Disarankan</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>Unduh %1 - 32 Bit</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Mungkin mengalami masalah performa</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Pengaturan sistem tidak kompatibel</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>Aktifkan virtualisasi untuk mulai menggunakan %1 Loft Player.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Pelajari lebih lanjut</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Pengaturan Windows tidak kompatibel</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>Untuk membuka %1, Anda dapat mengubah pengaturan Windows atau memasang versi baru %1. FAQ kami menjelaskan pilihan Anda secara rinci.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Tinjau FAQ</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>Tidak dapat memulai %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>Kosongkan ruang disk untuk terus menggunakan %1.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>Lihat artikel</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>Keluar dari %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>Memerlukan perbaikan kecil sebelum siap dibuka.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Perbaiki sekarang</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Penghentian tak terduga. Silakan kirim laporan masalah.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Laporkan masalah</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Ruang disk hampir habis</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>Ruang disk PC Anda habis. Kosongkan sebagian ruang untuk terus menggunakan %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Memori hampir habis</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> RAM PC Anda hampir habis. Tutup beberapa aplikasi untuk terus menggunakan %1.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Selengkapnya</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>Perubahan tidak dapat dilakukan</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 tidak dapat menyelesaikan perubahan yang diperlukan untuk dibuka. Kosongkan sebagian ruang disk, tutup instans lainnya, lalu coba lagi.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 sedang melakukan beberapa perubahan</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Perubahan diperlukan untuk membuka</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>%1 perlu melakukan beberapa perubahan agar dapat dibuka karena beberapa file Windows Anda baru saja diperbarui. Perbaikannya mungkin memerlukan beberapa menit.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Lanjutkan</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>Ruang disk PC Anda hampir habis. Kosongkan sebagian ruang untuk terus menggunakan %1.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>Ruang disk PC Anda habis. Kosongkan ruang disk untuk terus menggunakan %1.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Pilih File</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Pilih File</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Pilih Folder</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Tangkapan layar Anda tersimpan.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>Tidak dapat memasang APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>APK ini tidak kompatibel dengan versi %1 yang sedang Anda gunakan. Artikel di bawah ini memberikan solusinya.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>Gagal membaca file konfigurasi.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>%1 tidak dapat dimulai</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>Harap tunggu hingga proses pembersihan disk selesai sebelum membuka %1.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 tidak dapat dimulai</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>Harap tunggu hingga pemeriksaan format disk selesai sebelum membuka %1.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>Tidak dapat membuka %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>Harap tunggu hingga proses pencadangan dan pemulihan selesai sebelum membuka %1.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Terjadi kesalahan tak terduga (Kode kesalahan: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>Kesalahan saat memulai %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Beberapa konfigurasi Windows mengganggu %1. Untuk mengatasinya, lihat panduan lengkap kami.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Baca artikel</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Tidak dapat menginisialisasi grafis.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>Tidak dapat membuka %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1 tidak dapat dimulai karena masalah grafis. Klik "Lihat artikel" untuk kemungkinan solusinya.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>Ruang disk PC Anda habis. Kosongkan sebagian ruang untuk memasang APK.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Buka</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Perlu dimulai ulang</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>Sebaiknya mulai ulang %1 karena Anda sudah lama berada dalam mode pesawat.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Mulai ulang</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Jangan tampilkan lagi</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>Tangkapan layar tidak diambil: Android tidak menjawab.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android tidak menyelesaikan pemasangan %1.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android tidak menyelesaikan impor file.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>Momen sedang diproses, tidak dapat menyimpan Momen baru</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>Memproses Momen</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Video Anda telah disimpan.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Diperlukan file tambahan</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>Game ini memerlukan versi Android yang berbeda. Silakan pilih cara mengunduhnya.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Masuk ke akun Tarvix Anda</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Masuk</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Keluar</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Akun</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Periksa browser Anda</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Selesaikan proses masuk dari browser web Anda</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Coba Lagi</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>Tidak melihat tab browser? Coba lagi</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Aktifkan Mode Momen</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Berhasil masuk</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>Sekarang Anda siap menggunakan mode momen dan merekam permainan terbaik Anda</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>Anda berhasil masuk.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Pengguna Lumio</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Masuk dengan Lumio</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Keluar</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Konfirmasi keluar</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>Anda tidak akan dapat mengakses momen yang tersimpan di cloud. Yakin ingin keluar?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Main sekarang</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Momen Anda telah disimpan.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Gagal mengunggah video: Video melebihi batas durasi maksimum %1 menit.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>Mengunggah %1 ke akun Lumio Anda</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>Momen</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Rekaman</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>Terjadi kesalahan saat mengunggah file Anda. Silakan coba lagi</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Gagal mengunggah momen</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>%1 telah diunggah ke akun Lumio Anda</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Momen</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Tidak dapat menjalankan beberapa makro</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Hanya satu makro yang dapat diputar dalam satu waktu</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Semoga lebih beruntung lain kali</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>Anda akan mendapatkan lebih banyak kesempatan untuk mendapatkan pebCoin di Tarvix!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>Selamat!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Hadiah Anda telah ditambahkan ke akun Anda.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>Anda menang</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Klaim hadiah</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Login berhasil</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Tambahkan kartu hadiah</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Masukkan kode kartu hadiah</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>Jumlah akan ditambahkan ke saldo pebCoin Anda</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Tambahkan ke akun</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Harap tunggu</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Login untuk klaim</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Dapatkan</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>Memperkenalkan pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>Mata uang game yang sudah Anda tunggu-tunggu.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>Baca Selengkapnya</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>Cashback 5%</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Dapatkan saat bermain</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>Menangkan hingga %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>saat login pertama Anda.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Login/Daftar</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>Akun Saya</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Tambahkan Kartu Hadiah</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>Apa itu pebCoin?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>Cara menggunakan</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>Tidak ada penawaran</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>Kunjungi lagi nanti untuk cara lain mendapatkan pebCoin!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Perekaman Layar</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>Jumlah kartu hadiah Anda telah ditambahkan ke saldo pebCoin Anda.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Tukarkan kode lain</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Merekam video</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Hentikan perekaman layar</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Terjadi kesalahan. Silakan coba lagi.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>Kode kartu hadiah ini tidak valid atau sudah kedaluwarsa.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Kesalahan!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>Fitur ini memerlukan pengaturan yang berbeda. Silakan lihat artikel untuk memperbaiki masalah ini.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>Perekaman tidak dapat dimulai</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>Momen tidak dapat disimpan</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>GameRoom Anda telah berakhir</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Buka game terlebih dahulu: setiap game menyimpan orientasinya sendiri.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientasi game</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Pilih cara game ini tampil di layar.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Lanskap</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Potret</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>Game ditutup lalu dimulai lagi dalam mode potret.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>Game ditutup lalu dimulai lagi dalam mode lanskap.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>Mulai ulang game?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Simpan dan mulai ulang</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Bulan sebelumnya</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Bulan berikutnya</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>Tampilan</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (potret)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (khusus)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolusi</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Resolusi tampilan</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Ukuran layar Android dalam piksel. Berlaku setelah dimulai ulang.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Tambahkan resolusi khusus</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Tambah</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Kepadatan piksel</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Kepadatan piksel (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Nilai yang lebih tinggi membuat teks dan ikon di layar Android lebih besar.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Pemutar</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Skala antarmuka</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Ukuran tombol dan teks pemutar. Berlaku setelah dimulai ulang.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>Lebar dan tinggi harus antara %1 dan %2 piksel.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 sudah ada dalam daftar.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Disimpan untuk semua instans; pilih di atas.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Lebar</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Tinggi</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Hapus</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Kursor mouse</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Gunakan kursor mouse milik pemutar di atas game</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Nonaktif: kursor sistem. Diterapkan begitu disimpan.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>Grafis</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Otomatis</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Perangkat lunak</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>Mesin grafis</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Mode mesin grafis</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>Performa cocok untuk sebagian besar game; Kompatibilitas membantu jika game tampil tidak benar.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Performa</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Kompatibilitas</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Perender grafis</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Berlaku setelah dimulai ulang.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>Tekstur ASTC</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>Cara tekstur terkompresi dalam game didekode.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Mati</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Dekode perangkat lunak</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Dekode perangkat keras</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Pemutar</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Perender antarmuka</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>Cara pemutar menggambar jendelanya sendiri. Berlaku setelah dimulai ulang.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Utamakan GPU khusus</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Menggunakan kartu grafis terpisah jika komputer memiliki dua.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Kartu grafis</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>Tidak dilaporkan oleh perender</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Memuat</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Memulai ulang</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>Performa</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 inti</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 inti</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>Prosesor dan memori</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>Alokasi CPU</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Inti prosesor yang boleh digunakan instans. Berlaku setelah dimulai ulang.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Alokasi memori</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Memori yang diberikan ke instans. Berlaku setelah dimulai ulang.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Kecepatan bingkai</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Jumlah bingkai per detik maksimum yang digambar instans.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Aktifkan kecepatan bingkai tinggi</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Memungkinkan game meminta lebih dari 60 bingkai per detik.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>Aktifkan VSync</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Mencegah screen tearing; dapat menambah sedikit jeda input.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Tampilkan FPS saat bermain</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>Penghitung laju bingkai belum ditampilkan di platform ini.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Pengaturan</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Perubahan disimpan. Mulai ulang %1 untuk menerapkannya.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Perubahan disimpan</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Buang</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Simpan perubahan</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>Disarankan: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>Tutup</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Tekan F11 untuk keluar dari layar penuh</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Kursor mouse terkunci. Tekan Ctrl + Shift + F8 untuk membuka kunci</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Kunci kursor mouse dibuka</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Gamepad terdeteksi. Kontrolnya siap digunakan</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>Folder tidak dapat diimpor. Letakkan file-nya saja</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Beberapa kamera terdeteksi</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Pilih kamera yang digunakan aplikasi di Pengaturan &gt; Perangkat.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Buka pengaturan</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Nanti</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 tidak tersedia di versi ini</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>Perekam makro</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>Pengelola media</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>Sinkronisasi instans</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>Terjemahan layar</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Layar tidak dapat diterjemahkan</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Komputer Anda menggunakan baterai. Colokkan pengisi daya untuk performa terbaik</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Memori dipangkas: %1 MB dibebaskan</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Mode pesawat: nyala</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Mode pesawat: mati</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>Selengkapnya</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Oke</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Kontrol game diperbarui</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>Kontrol game default telah diperbarui. Jika Anda telah membuat kontrol sendiri, kontrol tersebut tidak akan terpengaruh.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>Tidak ditemukan program untuk membuka %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>Halaman ini ada di cloud produk, dan tidak ada alamat cloud yang dikonfigurasi.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Tekan {%1} untuk melihat sekeliling dengan mouse.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Efek game telah diperbarui</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Berjalan dengan baterai</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>Jangan tampilkan lagi</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Hentikan perekaman makro terlebih dahulu</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>Tidak ada operasi yang dilakukan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Batal</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Tautan disalin</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>Akhiri GameRoom Anda?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>Penonton Anda tidak akan melihat game Anda lagi, dan obrolan akan berakhir.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Akhiri GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Makro berhasil diekspor.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Makro berhasil disatukan</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 makro berhasil diimpor.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 makro berhasil diimpor.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>Tentang iklan ini</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Iklan membuat %1 tetap gratis. Anda dapat menonaktifkannya di Pengaturan &gt; Preferensi.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>Izinkan iklan?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Iklan membuat %1 tetap gratis. Izinkan iklan untuk mendukungnya; Anda dapat mengubahnya kapan saja di Pengaturan &gt; Preferensi.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Izinkan iklan</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Jangan sekarang</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Gulir ke bawah</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>Kesulitan masuk?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>Iklan ini ditampilkan oleh game.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Memeriksa pembaruan efek game…</translation>
        </message>
    </context>
</TS>
