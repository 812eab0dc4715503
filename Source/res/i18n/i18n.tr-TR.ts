<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Özel</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>Kontroller güncellenirken beklenmeyen bir hata oluştu.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Varsayılan</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Şemalar başarıyla dışa aktarıldı</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Şemalar başarıyla içe aktarıldı</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>Bu uygulama için şu anda kullanılabilir kontrol şeması yok.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>CFG güncellendi</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>Geri çağırma</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>Nişangâh</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Nişangâh</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Artı</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Nokta</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Artı ve nokta</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Daire</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Kendi resmim</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Nişangâhı göster</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Renk</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Boyut</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opaklık</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Resim seç…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>Resim boyutu çok büyük</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Resimler</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Tuşları iletme</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>Yön tuşları</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Kenar kaydırma</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Serbest bakış</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>İmleci kilitle</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA yön tuşları</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>Kahraman</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA yeteneği</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA yeteneği</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Yarıçap türü</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Fareyle yakınlaştırma</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>Yerel imleç</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>Nişan alma</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Etrafa bak</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Ateş et</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>Döndür</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>Betik</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Düzenle</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>Kaydırma</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Orijinal tuşlar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Akıllı kaydırma</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>Durum</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>Parmak kaydırma</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>Dokunma</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>Tekrarlı dokunma</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>Eğme</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>Kontrol düzenleyicisi</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Değişiklikler kaydedildi</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Kontroller sıfırlandı</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Bir ad girin</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>Bu adda bir şema zaten var</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>Dokunma</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>Tekrarlı dokunma</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>Yön tuşları</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Nişan alma</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>Parmak kaydırma</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Yakınlaştırma</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Döndür</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Eğme</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>Serbest bakış</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Kaydırma</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Kenar kaydırma</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Fareyle yakınlaştırma</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA yön tuşları</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA yeteneği</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Akıllı kaydırma</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>Betik</translation>
        </message>
        <message>
            <source>State</source>
            <translation>Durum</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>Geri çağırma</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>İmleci kilitle</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>Yerel imleç</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>Tuşları iletme</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Orijinal tuşlar</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Şema</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>Şema yok</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Yeni</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Çoğalt</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Yeniden adlandır</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Klavye</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Oyun kumandası</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Bir kontrolü resmin üzerine sürükleyin</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>İçe aktar</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Dışa aktar</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Güncelle</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Klasörü aç</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Sıfırla</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>Bu uygulamanın en son kontrolleri indirilsin mi? Kaydedilmemiş değişiklikler kaybolur.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Güncelleniyor…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Bir kontrol dosyası seçin</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg dosyaları (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>Bu dosya içe aktarılamaz: bu sürümün bir kontrol dosyası değil.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>Ad şu karakterleri içeremez: %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>Bağlı oyun kumandası yok</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>Yakınlaştırma</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>Sol çubuk</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Sağ çubuk</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS yukarı</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS aşağı</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS sol</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS sağ</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS yukarı</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS aşağı</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS sol</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS sağ</translation>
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
            <translation>Şemaları dışa aktar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Dışa aktar</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>Şemaları farklı kaydet</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg dosyaları (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>Şemaları içe aktar</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>Bu adda bir şema var. Şu adla içe aktarın:</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>Bu ad kullanılıyor veya boş</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>İçe aktar</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>Betik</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>Her satıra bir komut. Resme tıklayın, ardından konumunu eklemek için bir noktaya sağ tıklayın.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>Betikte bilinmeyen bir komut var.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Yapıştır</translation>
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
            <translation>1 izleyici</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>%1 izleyici</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>Yayının sesini aç</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Yayının sesini kapat</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopyala</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>Henüz mesaj yok</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Bir şey yazın</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Gönder</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Geri bildirim</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>GameRoom'u sonlandır</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>Anlar, şu anda erişilemeyen Lumio bulutunu gerektirir</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>Makroları dışa aktar</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tümü</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>Dışa aktarılacak makro yok</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Dışa aktar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>Makroların dışa aktarılacağı yer</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>Başlatıldı</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Durduruldu</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Tamamlandı</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Duraklatıldı</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Başarısız</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Ad boş olamaz</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Aynı adda bir makro zaten var</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Makro adı şu karakterleri içeremez</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Bu ayrılmış bir dosya adı</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Aynı adda bir klasör zaten var</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Makroları içe aktar</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>Bu makrolar zaten var. Bunları değiştirin veya yeni bir adla içe aktarın.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Değiştir</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Yeniden adlandır</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>Bu dosyalar makro değil ve içe aktarılmaz:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>İçe aktar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>Makro yöneticisi</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tümü</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Son kullanılanlar</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Ara</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>Oynattığınız makrolar burada görünür</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>Henüz makro yok. Oyundaki girdilerinizi tekrar oynatmak için bir makro kaydedin.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Oynat</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Klasörü sil</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Yeni makro kaydet</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>Yeni klasör</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Klasörü aç</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Ad boş olamaz</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Aynı adda bir makro zaten var</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Makro adı şu karakterleri içeremez</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 makro başarıyla içe aktarıldı.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Makrolar başarıyla dışa aktarıldı.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Bu ayrılmış bir dosya adı</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 makro başarıyla içe aktarıldı.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Makro başarıyla tekleştirildi</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Aynı adda bir klasör zaten var</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>Klasör adı şu karakterleri içeremez</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>Bu kısayol zaten kullanılıyor</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Günlükler</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Birleştirilmiş makroyu düzenle</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>Tüm örneklerin makro etkinliği burada görünür</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Birleştir</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Zamanla</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>İçe aktar</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Dışa aktar</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Makroları içe aktar</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>JSON dosyaları (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Makro dosyaları okunuyor…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>%1 ayarları</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Tekrarla</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>Belirli sayıda</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>Belirli bir süre</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>Durdurulana kadar</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Döngü</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Dakika</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Aralık (sn)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Hız</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Oynatıcı başladığında oynat</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Oynatıcıyı şu aralıkla yeniden başlat (dk)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Ana ekranda durdur</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>Bittiğinde bu pencereyi gösterme</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Kısayol</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Tuşlara basın</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Yok</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>Kısayol yok</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>Daha fazla alt klasör oluşturamazsınız</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Makro zamanlayıcı</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Bir kez</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 g</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 sa</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 dk</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 sn</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>Her %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>Yeni zamanlama</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>Zamanlama yok. Bir makroyu belirli bir saatte oynatmak için zamanlama ekleyin.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>Bu zamanlama silinsin mi?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Düzenle</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Tarih</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Saat</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Tekrarlama aralığı</translation>
        </message>
        <message>
            <source>d</source>
            <translation>g</translation>
        </message>
        <message>
            <source>h</source>
            <translation>sa</translation>
        </message>
        <message>
            <source>min</source>
            <translation>dk</translation>
        </message>
        <message>
            <source>s</source>
            <translation>sn</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Zamanla</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Ad boş olamaz</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Aynı adda bir makro zaten var</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Makro adı şu karakterleri içeremez</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Bu ayrılmış bir dosya adı</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Aynı adda bir klasör zaten var</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Birleştirilmiş makroyu düzenle</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Makroları birleştir</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Çalıştırılacak makroları sırayla ekleyin</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Döngü</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Aralık (sn)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Gecikme (sn)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Hız</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Kaldır</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Birleştir</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Güncelle</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Tekleştir: emin misiniz?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>Tekleştir</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grupla</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Ayır</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Eşitleme işlemleri</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Bu örnekteki girişiniz aşağıdaki örneklerde tekrarlanır.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Bu örnekteki girişinizi tekrarlayan örnekleri seçin.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>Çalışan başka örnek yok. Eşitlemek için bir örnek başlatın.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Eşitlemeyi durdur</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Eşitlemeyi başlat</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>Hakkında</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Güncellemeler denetlenemedi.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>%1 sürümü kullanılabilir.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 güncel.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Sürüm %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistem</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, %2 MB bellek, %3 işlemci</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Güncellemeler</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>Güncelleme denetimi bu sürümde henüz kullanılamıyor.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Güncellemeleri denetle</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Bilinmeyen görüntü</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>Güncellemeleri denetlemek için ürünün bulutu gerekir ve bir bulut adresi yapılandırılmamış.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Reklam</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Şimdi oyna</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Gelişmiş</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Ayar Android'de değiştirilemedi.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Bitirmek için değişiklikleri kaydedin ve yeniden başlatın.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>ABI değiştirilemedi</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Android hata ayıklama köprüsü</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Android hata ayıklama köprüsü (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>Geliştirme araçlarının Android'e bağlanmasını sağlar.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Bellek</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Aynı bellek sayfalarını paylaş</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Android'in kullanmadığı belleği geri al</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Belleği diske takas et</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Desteklenen uygulama mimarileri</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>Bu örnek için bildirilmedi</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Değişiklikler kaydedildi</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Giriş hata ayıklama</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Dokunmaları göster</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android ekranındaki her dokunuşu işaretler.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>İşaretçi konumu</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android her dokunuşun konumunu ve izini gösterir.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>%1 ile otomatik olarak indir</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Daha iyi bir deneyim için %1 indirin</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Resmi sayfamızdan elle indir</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>Aygıtlar</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Ses</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Hoparlör</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>Aygıt seçimi bu sürümde henüz kullanılamıyor.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Mikrofon</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Her dokunuşta ses çal</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>Bu cihaz desteklenmiyor</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Sistem varsayılanı</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Performans uyarısı</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 şu anda bilgisayarınızda yalnızca 1 CPU çekirdeği kullanabiliyor. Bunun nasıl çözüleceğini açıklayan SSS'yi okuyun.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>SSS'yi oku</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>Örnek yöneticisi başlatılamadı</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord bu bilgisayarda çalışmıyor: oynadığınız oyun orada gösterilemez</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>Yedekleme aracı başlatılamadı</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Android başlatılıyor…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>Tarayıcı açılamıyor</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>Yeni sekme</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Sekmeyi kapat</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>İleri</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Yeniden yükle</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>Açık sekme yok</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Tarayıcıyı kapat</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>%1 indiriliyor…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 indirildi</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>%1 indirilemedi: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Klasörü aç</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>Sohbet penceresi açılamıyor</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>Simge durumuna küçült</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>İnternet bağlantısı yok</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Lütfen internet bağlantınızı kontrol edin</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Yeniden dene</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Onarım başarılı</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Artık Tarvix'i başlatabilirsiniz.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Bir sorun oluştu</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Daha fazla yardım için lütfen %1 ile iletişime geçin.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Küçük bir onarım yapılıyor</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>Birkaç saniye daha, hemen bitecek.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Cihaz profili</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Telefon modeli</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>Telefon modelleri listesi alınamadı.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Android'in ve uygulamaların gördüğü telefon.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Mobil ağ</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>Özel üretici</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>Özel marka</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>Özel model</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Root erişimi</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Root erişimini etkinleştir</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Uygulamaların Android içinde yönetici haklarıyla çalışmasını sağlar.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>Root erişimi bu sürümde sunulmuyor.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>Sistem varsayılanı</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Eko modu</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Güç ve işlemci zamanından tasarruf etmek için oyunun kare hızını düşürür.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Kare hızı</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Oyun sesi</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>%1 uygulamasını kapat</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>Gitmeden önce bu popüler oyunları denemek ister misiniz?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>Bu uygulamayı her zaman tam ekranda başlat</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Oyun kontrolleri</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Kontrol şeması</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>Bu uygulamanın oyun kontrolleri yok.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Tuş eşleme</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Kontrolleri ekranda göster</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opaklık</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Oyun kumandası kontrollerini göster</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Fare hassasiyeti</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Oyun ayarları</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Tam ekran</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Her uygulamayı tam ekranda başlat</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Uygulama bazında tam ekranda başlat</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>Yüklü her oyun için bir anahtar.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>Yüklü oyunlar listesi bu sürümde henüz kullanılamıyor.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Esc tuşu</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc tam ekrandan çıkar</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc kilitli fare imlecini serbest bırakır</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>Oyun kumandası</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>Oyun kumandalarını algıla</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>Oyun kumandaları oyunları tuş eşlemeleri üzerinden yönetir.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Bir oyun kumandası bağlandığında bana bildir</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Titreşim</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Oyunun titreşimini oyun kumandasına iletir.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Yerel oyun kumandası desteği</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Oyun kumandasını kendisi destekleyen oyunlara bırakır.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Açık</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Otomatik</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Fle açılır penceresi</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Google Play'den yükle</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Google Play'e yönlendirileceksiniz. İndirmek için istediğiniz Google hesabıyla oturum açın</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Bir sorun oluştu</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>Ağa bağlanırken bir sorun oluştu. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Tamam</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>Medya yöneticisi</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>An, Lumio hesabınıza yükleniyor</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Kayıt, Lumio hesabınıza yükleniyor</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>Video adı boş olamaz</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>Video adı şu karakterleri içeremez:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>Video adı ayrılmış bir dosya adı olamaz</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>Aynı adda bir video zaten var</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>Video dosyası yeniden adlandırılamadı</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>%1 An Kaydedildi</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 Kayıt</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Ekran görüntüleri</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Bulut klasörünü aç</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Anlar</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Kayıtlar</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>Henüz an yok</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>Henüz kayıt yok</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Daha fazla yükle</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>Ekran görüntüleri Android galerisinde ve bu bilgisayardaki bir klasörde saklanır.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Android'de aç</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Klasörü aç</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Yüklemeyi yeniden dene</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Oynat</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Yeniden adlandır</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>Bulutta aç</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>Buluta yükle</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Yerel dosyayı aç</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Tercihler</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Dil</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Oynatıcının ve Android'in dili.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Sistem dili</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Bildirimler</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Android bildirimlerini masaüstünde göster</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Bildirimleri birkaç saniye sonra gizle</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Pencere</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Oynatıcıyı diğer pencerelerin üstünde tut</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Kenar çubuğunu göster</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Yüklü oyunlar için masaüstü kısayolları oluştur</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Paylaşım</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Oynadığım oyunu Discord'da göster</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Reklamlara izin ver</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Reklamlar %1 uygulamasının ücretsiz kalmasını sağlar.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Medya klasörü</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Resimler/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Değiştir</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Medya klasörünü seç</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Anlık bildirimler</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>%1 uygulamasının size gönderebileceği haberler ve teklifler.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Yönet</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>%1 hizmet programı yüklü değil.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Bir oyun başladığında Google ile oturum açmayı öner</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Android'in Belgeler ve Resimler klasörlerimi açmasına izin ver</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Yeniden başlatmadan sonra geçerli olur.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Ekran görüntülerinin kaydedildiği yer.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>Ekran çevirisi</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Ekran çevrilemedi</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>İnternet bağlantınızı kontrol edip yeniden deneyin.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Yeniden dene</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Ekran çevriliyor…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>Henüz çeviri yok</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Bulut tarafından çevrildi: metinler oyundakilerden farklı olabilir.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Yeniden çevir</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Performans</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Ekran</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Grafik</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Oyun ayarları</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Aygıtlar</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Oyun kumandası</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Tercihler</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Kısayollar</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>Kullanıcı verileri</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Gelişmiş</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Hakkında</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Kısayollar</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Oynatıcıyı gizle veya göster</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Ayarları aç</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Tam ekran</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Ana ekran</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Son uygulamalar</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Döndür</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Salla</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>Sesi aç</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Sesi kıs</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Sesi kapat veya aç</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Ekran görüntüsü</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Ekranı kaydet</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Bir anı kaydet</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Medya klasörünü aç</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>APK yükle</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Kontrol düzenleyicisini aç</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Oyun kontrollerini aç veya kapat</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Ekran kontrollerini göster veya gizle</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Fare imlecini kilitle veya serbest bırak</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Makro kaydediciyi aç</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Makroları duraklat veya oynat</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Eşitleme işlemlerini aç</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Eşitleme işlemlerini başlat veya durdur</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Örnek yöneticisini aç</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Konumu ayarla</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Ekranı çevir</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Eko modunu aç veya kapat</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Uçak modunu aç veya kapat</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Belleği boşalt</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Orta düğme</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Fare düğmesi 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Fare düğmesi 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Bu kısayol zaten başka bir işlem için kullanılıyor</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Tuşlara basın</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Varsayılan kısayollar</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Varsayılanları geri yükle</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>Buradan görüntüleyin.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Oyun kontrolleri açık</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Oyun kontrolleri kapalı</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>Bir APK dosyası seçin</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Android uygulamaları (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Ses düzeyi</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Tam ekran</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Fare imlecinin kilidini aç</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Fare imlecini kilitle</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Kontrol düzenleyicisi</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>APK yükle</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Ekran görüntüsü</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Medya yöneticisi</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Döndür</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Salla</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Uçak modu: açık</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Uçak modu: kapalı</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Eko modu: açık</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Eko modu: kapalı</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Belleği boşalt</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Buradan tam ekran oynayın.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Oyun kontrolleri</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: canlı</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Canlı yayına geç</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Makro kaydedici</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Eşitleme işlemleri</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Asistan sohbeti</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Oyun yönü</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>Ekran görüntüleri nereye kaydedilsin?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>Ekran görüntüleri %1 konumuna kaydedilir. Bu klasörü koruyun veya başka birini seçin.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Geçerli olanı kullan</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Klasör seç</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>Ekran görüntüleri bu klasöre kaydedilemez. Başka bir klasör seçin.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Ekran görüntüleri klasörünü seçin</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>GameRoom oluştur</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>GameRoom'unuzu oluşturun</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>İzleyiciler sohbette bu adı görür.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Adınız</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Canlı yayına geç</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Oyununuzu canlı yayınlayın</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Oynadığınız oyun için bir GameRoom açın. İzleyiciler bir bağlantıyla katılır, oyununuzu izler, sizinle sohbet eder ve hatta oyununuzda tuşlara basabilir.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Devam et</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>Canlı yayına geç</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>Bu oyun henüz yayınlanamıyor</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>Canlı yayın yalnızca seçili oyunlarda kullanılabilir. GameRoom açmak için bunlardan birini başlatın.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>Desteklenen oyunları gör</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>GameRoom'unuzu paylaşın</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>GameRoom'unuz yayında</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Sunucu: %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Bu bağlantıyı izleyicilerinizle paylaşın:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopyala</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Devam et</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Tarvix kapatılsın mı?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>Çalışan uygulamalar durur ve kaydedilmemiş ilerleme kaybolabilir.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Yardım</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Simge durumuna küçült</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Geri yükle</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Ekranı kapla</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Üstte tut</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Mini oynatıcı</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Sorun raporu toplanıyor…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Sorun bildir</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Kayıt duraklatıldı</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Kaydediliyor</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Döngü %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Sürdür</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Duraklat</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Durdur</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Başka bir örnekle eşitlendi</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Eşitleme duraklatıldı</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Eşitleniyor</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Eşitlemeyi sürdür</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Eşitlemeyi duraklat</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Eşitlemeyi durdur</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>%1 nasıldı?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>Bir dakikanız, daha iyi çalışmasını sağlamamıza yardımcı olur.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Geri bildirim gönder</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Şimdi değil</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Performans uyarısı</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Oyna ve kazan</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>Kullanıcı verileri</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Disk alanı</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Disk alanı boşalt</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Örneğin diskini sıkıştırır; örnek yeniden başlar.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>Disk sıkıştırma bu sürümde henüz kullanılamıyor.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Alan boşalt</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Yedekleme</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Yedekle ve geri yükle</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Örneğin uygulamalarını ve verilerini bir dosyaya kaydeder ya da geri getirir.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>Yedekleme ve geri yükleme bu sürümde henüz kullanılamıyor.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Yedekle</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>Yeterli disk alanı yok</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>Disk biçimi denetimi %2 üzerinde %1 GB boş alan gerektirir. Biraz yer açıp yeniden deneyin.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Disk biçimi denetimi</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>Örneklerinizin diskleri geçerli biçime taşınır; bunun için %2 üzerinde yaklaşık %1 GB gerekir. İşlem sürerken örnekler kapanır.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Başlat</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Daha sonra</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Örneklerin disklerini geçerli biçime taşır: %2 üzerinde %1 GB boş alan gerekir.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Biçimi denetle</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Geri yükle</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>Sesi aç</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Sesi kapat</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Tüm örneklerin sesini kapat</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>Yeni klasör</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Hata</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>Hay aksi! %1 bir sorunla karşılaştı ve başlatılamadı. Sorun giderme ipuçları için lütfen destek makalemizi ziyaret edin. Sorun devam ederse destek ekibimiz size yardımcı olmaya hazır.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>Makaleyi görüntüle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Başlatılamadı</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>%1 uygulamasını kullanmak için lütfen önce Hyper-V'yi devre dışı bırakın.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>SSS'ye göz at</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Çıkış</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Hata: Sanallaştırma devre dışı</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>Sisteminizde donanım destekli sanallaştırma devre dışı. %1 uygulamasının düzgün çalışması için gerekli olduğundan etkinleştirmenizi öneririz. Sanallaştırmayı etkinleştiremiyorsanız %1 32 bit sürümünü indirmeyi deneyin.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Donanım sanallaştırmasını etkinleştir</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Önerilen</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>%1 indir - 32 bit</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Performans sorunları olabilir</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Uyumsuz sistem ayarları</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>%1 Loft Player'ı kullanmaya başlamak için lütfen sanallaştırmayı etkinleştirin.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Daha fazla bilgi</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Uyumsuz Windows ayarları</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>%1 uygulamasını başlatmak için Windows ayarlarınızı değiştirebilir veya %1 uygulamasının yeni bir sürümünü yükleyebilirsiniz. SSS sayfamızda seçenekleriniz ayrıntılı olarak açıklanıyor.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>SSS'yi incele</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>%1 başlatılamıyor</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>%1 uygulamasını kullanmaya devam etmek için lütfen disk alanı boşaltın.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>Makaleyi görüntüle</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>%1 uygulamasından çık</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>Başlatılmaya hazır olmadan önce küçük bir onarım gerekiyor.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Şimdi onar</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Beklenmeyen kapanma. Lütfen bir sorun raporu gönderin.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Sorun bildir</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Disk alanı az</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>Bilgisayarınızda disk alanı kalmadı. %1 uygulamasını kullanmaya devam etmek için lütfen biraz alan boşaltın.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Bellek az</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> Bilgisayarınızda RAM azaldı. %1 uygulamasını kullanmaya devam etmek için lütfen birkaç uygulamayı kapatın.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Daha fazlasını öğren</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>Değişiklikler yapılamadı</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 başlatılması için gereken değişiklikleri tamamlayamadı. Lütfen biraz disk alanı boşaltın, diğer örnekleri kapatın ve yeniden deneyin.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 bazı değişiklikler yapıyor</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Başlatmak için gereken değişiklikler</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>Bazı Windows dosyalarınız yakın zamanda güncellendiği için %1 uygulamasının başlatılmadan önce bazı değişiklikler yapması gerekiyor. Sorunun giderilmesi birkaç dakika sürebilir.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Devam et</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>Bilgisayarınızda disk alanı azalıyor. %1 uygulamasını kullanmaya devam etmek için lütfen biraz alan boşaltın.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>Bilgisayarınızda disk alanı kalmadı. %1 uygulamasını kullanmaya devam etmek için lütfen disk alanı boşaltın.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Dosya seç</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Dosya seç</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Bir klasör seç</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Ekran görüntünüz kaydedildi.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>APK yüklenemiyor</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>Bu APK, şu anda kullandığınız %1 sürümüyle uyumlu değil. Aşağıdaki makalede bunun için bir çözüm sunuluyor.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>Yapılandırma dosyası okunamadı.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>%1 başlatılamadı</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>%1 uygulamasını başlatmadan önce lütfen disk temizleme işleminin tamamlanmasını bekleyin.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 başlatılamıyor</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>%1 uygulamasını başlatmadan önce lütfen disk biçimi denetiminin tamamlanmasını bekleyin.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>%1 başlatılamıyor</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>%1 uygulamasını başlatmadan önce lütfen yedekleme ve geri yükleme işleminin tamamlanmasını bekleyin.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Beklenmeyen bir hata oluştu (Hata kodu: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>%1 başlatılırken hata oluştu</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Bazı Windows yapılandırmaları %1 ile çakışıyor. Bunu çözmek için ayrıntılı kılavuzumuza göz atın.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Makaleyi oku</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Grafikler başlatılamıyor.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>%1 başlatılamıyor</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1, grafikle ilgili sorunlar nedeniyle başlatılamıyor. Olası çözümler için "Makaleyi görüntüle"ye tıklayın.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>Bilgisayarınızda disk alanı kalmadı. APK'yı yüklemek için lütfen biraz alan boşaltın.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Aç</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Yeniden başlatma gerekli</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>Uçak modu uzun süre açık kaldığı için %1 uygulamasını yeniden başlatmanızı öneririz.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Yeniden başlat</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Bir daha gösterme</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>Ekran görüntüsü alınamadı: Android yanıt vermedi.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android %1 kurulumunu tamamlamadı.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android dosyaları içe aktarmayı tamamlamadı.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>Bir an işleniyor, yeni bir An kaydedilemez</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>An İşleniyor</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Videonuz kaydedildi.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Ek dosyalar gerekli</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>Bu oyun farklı bir Android sürümü gerektiriyor. Lütfen indirme seçeneğini belirleyin.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Tarvix hesabınıza giriş yapın</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Giriş yap</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Çıkış yap</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Hesap</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Tarayıcınızı kontrol edin</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Girişi web tarayıcınızdan tamamlayın</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Tekrar dene</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>Tarayıcı sekmesini görmüyor musunuz? Tekrar deneyin</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Anlar Modunu aç</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Giriş başarılı</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>Artık anlar modunu kullanıp en iyi oyun anlarınızı kaydedebilirsiniz</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>Başarıyla giriş yaptınız.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Lumio kullanıcısı</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Lumio ile giriş yapıldı</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Çıkış yap</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Çıkışı onayla</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>Buluta kaydettiğiniz anlara erişemeyeceksiniz. Çıkış yapmak istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Şimdi oyna</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Anınız kaydedildi.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Video yüklenemedi: Video, en fazla %1 dakika olan süre sınırını aşıyor.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>%1, Lumio hesabınıza yükleniyor</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>An</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Kayıt</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>Dosyanız yüklenirken bir hata oluştu. Lütfen tekrar deneyin</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Anlar yüklenemedi</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>%1, Lumio hesabınıza yüklendi</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Anlar</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Birden çok makro çalıştırılamaz</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Aynı anda yalnızca bir makro oynatılabilir</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Bir dahaki sefere bol şans</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>Tarvix'te pebCoin kazanmak için çok daha fazla fırsatınız olacak!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>Tebrikler!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Kazançlarınız hesabınıza eklendi.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>Kazandınız</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Ödülü al</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Giriş başarılı</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Hediye kartı ekle</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Hediye kartı kodunu girin</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>Tutar pebCoin bakiyenize eklenecek</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Hesaba ekle</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Lütfen bekleyin</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Almak için giriş yapın</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Kazan</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>pebCoin ile tanışın</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>Beklediğiniz oyun para birimi.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>Devamını Oku</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>Yüzde 5 para iadesi</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Oynadıkça kazan</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>%1 değerine kadar kazanın</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>ilk girişinizde.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Giriş Yap/Kaydol</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>Hesabım</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Hediye Kartı Ekle</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>pebCoin nedir?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>Nasıl kullanılır</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>Kullanılabilir teklif yok</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>pebCoin kazanmanın daha fazla yolu için yakında tekrar bakın!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Ekran Kaydı</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>Hediye kartı tutarınız pebCoin bakiyenize eklendi.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Başka bir kod kullan</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Video kaydı</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Ekran kaydını durdur</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Bir şeyler ters gitti. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>Bu hediye kartı kodu geçersiz veya süresi dolmuş.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Hata!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>Bu özellik farklı ayarlar gerektirir. Sorunu düzeltmek için lütfen makaleye bakın.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>Kayıt başlatılamadı</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>An kaydedilemedi</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>GameRoom'unuz sona erdi</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Önce bir oyun açın: her oyun kendi yönünü korur.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Oyun yönü</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Bu oyunun ekranda nasıl görüneceğini seçin.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Yatay</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Dikey</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>Oyun kapanır ve dikey olarak yeniden başlar.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>Oyun kapanır ve yatay olarak yeniden başlar.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>Oyun yeniden başlatılsın mı?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Kaydet ve yeniden başlat</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Önceki ay</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Sonraki ay</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>Ekran</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (dikey)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (özel)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Çözünürlük</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Ekran çözünürlüğü</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Android ekranının piksel cinsinden boyutu. Yeniden başlatmadan sonra geçerli olur.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Özel çözünürlük ekle</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Piksel yoğunluğu</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Piksel yoğunluğu (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Daha yüksek değerler Android ekranındaki metinleri ve simgeleri büyütür.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Oynatıcı</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Arayüz ölçeği</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Oynatıcının kendi düğmelerinin ve metinlerinin boyutu. Yeniden başlatmadan sonra geçerli olur.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>Genişlik ve yükseklik %1 ile %2 piksel arasında olmalıdır.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 zaten listede.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Tüm örnekler için kaydedilir; yukarıdan seçin.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Genişlik</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Yükseklik</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Fare imleci</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Oyunların üzerinde oynatıcının kendi fare imlecini kullan</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Kapalı: sistemin imleci. Kaydedilir kaydedilmez uygulanır.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>Grafik</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Otomatik</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Yazılım</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>Grafik motoru</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Grafik motoru modu</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>Performans çoğu oyuna uygundur; Uyumluluk, bir oyun yanlış çizildiğinde yardımcı olur.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Performans</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Uyumluluk</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Grafik oluşturucu</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Yeniden başlatmadan sonra geçerli olur.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>ASTC dokuları</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>Oyunların sıkıştırılmış dokularının nasıl çözüleceği.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Yazılımla kod çözme</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Donanımla kod çözme</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Oynatıcı</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Arayüz oluşturucu</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>Oynatıcının kendi penceresini nasıl çizdiği. Yeniden başlatmadan sonra geçerli olur.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Harici GPU'yu tercih et</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Bilgisayarda iki ekran kartı varsa harici olanı kullanır.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Ekran kartı</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>İşleyici tarafından bildirilmedi</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Yükleniyor</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Yeniden başlatılıyor</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>Performans</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 çekirdek</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 çekirdek</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>İşlemci ve bellek</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>CPU ayırma</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Örneğin kullanabileceği işlemci çekirdekleri. Yeniden başlatmadan sonra geçerli olur.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Bellek ayırma</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Örneğe verilen bellek. Yeniden başlatmadan sonra geçerli olur.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Kare hızı</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Örneğin saniyede en fazla çizdiği kare sayısı.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Yüksek kare hızlarını etkinleştir</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Oyunların saniyede 60'tan fazla kare istemesine izin verir.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>VSync'i etkinleştir</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Ekran yırtılmasını önler; giriş gecikmesini biraz artırabilir.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Oyun sırasında FPS'yi göster</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>Kare hızı sayacı bu platformda henüz gösterilmiyor.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>Varsayılan</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Değişiklikler kaydedildi. Uygulamak için %1 uygulamasını yeniden başlatın.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Değişiklikler kaydedildi</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Vazgeç</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Değişiklikleri kaydet</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>Önerilen: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Tam ekrandan çıkmak için F11 tuşuna basın</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Fare imleci kilitlendi. Kilidi açmak için Ctrl + Shift + F8 tuşlarına basın</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Fare imlecinin kilidi açıldı</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Oyun kumandası algılandı. Kontrolleri kullanıma hazır</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>Klasörler içe aktarılamaz. Bunun yerine dosyaları bırakın</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Birden fazla kamera algılandı</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Uygulamaların kullanacağı kamerayı Ayarlar &gt; Cihaz bölümünden seçin.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Ayarları aç</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Daha sonra</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 bu sürümde kullanılamıyor</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>Makro kaydedici</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>Medya yöneticisi</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>Örnek eşitleme</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>Ekran çevirisi</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Ekran çevrilemedi</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Bilgisayarınız pille çalışıyor. En iyi performans için şarj cihazını takın</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Bellek azaltıldı: %1 MB boşaltıldı</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Uçak modu: açık</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Uçak modu: kapalı</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>Daha fazlasını öğren</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Oyun kontrolleri güncellendi</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>Varsayılan oyun kontrolleri güncellendi. Kendi kontrollerinizi oluşturduysanız bunlar etkilenmez.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>%1 açacak bir program bulunamadı</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>Bu sayfa ürünün bulutunda ve bir bulut adresi yapılandırılmamış.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Fareyle etrafa bakmak için {%1} tuşuna basın.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Oyun efektleri güncellendi</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Pilde çalışıyor</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>Bir daha gösterme</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Önce makro kaydını durdurun</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>Hiçbir işlem yapılmadı</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Bağlantı kopyalandı</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>GameRoom'unuz sonlandırılsın mı?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>İzleyicileriniz artık oyununuzu göremeyecek ve sohbet sona erecek.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>GameRoom'u sonlandır</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Makrolar başarıyla dışa aktarıldı.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Makro başarıyla tekleştirildi</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 makro başarıyla içe aktarıldı.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 makro başarıyla içe aktarıldı.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>Bu reklamlar hakkında</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Reklamlar %1 uygulamasını ücretsiz tutar. Bunları Ayarlar &gt; Tercihler bölümünden kapatabilirsiniz.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>Reklamlara izin verilsin mi?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Reklamlar %1 uygulamasını ücretsiz tutar. Desteklemek için reklamlara izin verin; bunu istediğiniz zaman Ayarlar &gt; Tercihler bölümünden değiştirebilirsiniz.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Reklamlara izin ver</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Şimdi değil</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Aşağı kaydır</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>Oturum açmada sorun mu var?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>Bu reklamı oyun gösteriyor.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Oyun efekti güncellemeleri denetleniyor…</translation>
        </message>
    </context>
</TS>
