<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Niestandardowy</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>Podczas aktualizowania sterowania wystąpił nieoczekiwany błąd.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Domyślne</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Wyeksportowano schematy</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Zaimportowano schematy</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>Obecnie nie ma schematów sterowania dla tej aplikacji.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>Zaktualizowano plik CFG</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>Wywołanie zwrotne</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>Celownik</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Celownik</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Krzyż</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Kropka</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Krzyż i kropka</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Okrąg</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Własny obraz</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Pokaż celownik</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Kolor</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Rozmiar</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Krycie</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Wybierz obraz…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>Obraz jest za duży</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Obrazy</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Nie przekazuj klawiszy</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>Krzyżak</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Przewijanie krawędzią</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Swobodne rozglądanie</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>Blokada kursora</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>Krzyżak MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>Bohater</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>Umiejętność MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>Umiejętność MOBA</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Typ promienia</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Powiększanie myszą</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>Kursor systemowy</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>Celowanie</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Rozglądanie się</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Strzał</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>Obróć</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>Skrypt</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edytuj</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>Przewijanie</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Oryginalne klawisze</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Inteligentne przewijanie</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>Stan</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>Przesunięcie</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>Dotknięcie</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>Powtarzane dotknięcie</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>Przechylenie</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>Edytor sterowania</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Zmiany zapisane</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Przywrócono sterowanie</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Wpisz nazwę</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>Schemat o tej nazwie już istnieje</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>Dotknięcie</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>Powtarzane dotknięcie</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>Krzyżak</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Celowanie</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>Przesunięcie</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Powiększenie</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Obróć</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Przechylenie</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>Swobodne rozglądanie</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Przewijanie</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Przewijanie krawędzią</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Powiększanie myszą</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>Krzyżak MOBA</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>Umiejętność MOBA</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Inteligentne przewijanie</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>Skrypt</translation>
        </message>
        <message>
            <source>State</source>
            <translation>Stan</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>Wywołanie zwrotne</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>Blokada kursora</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>Kursor systemowy</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>Nie przekazuj klawiszy</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Oryginalne klawisze</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Schemat</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>Brak schematu</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nowy</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Powiel</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Zmień nazwę</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Klawiatura</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Przeciągnij element sterowania na obraz</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importuj</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Eksportuj</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualizuj</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Otwórz folder</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Resetuj</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>Pobrać najnowsze sterowanie dla tej aplikacji? Niezapisane zmiany zostaną utracone.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Aktualizowanie…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Wybierz plik sterowania</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Pliki cfg (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>Nie można zaimportować tego pliku: nie jest to plik sterowania tej wersji.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>Nazwa nie może zawierać znaków %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>Brak podłączonego pada</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>Powiększenie</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>Lewa gałka</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Prawa gałka</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS w górę</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS w dół</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS w lewo</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS w prawo</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS w górę</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS w dół</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS w lewo</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS w prawo</translation>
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
            <translation>Eksportuj schematy</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Eksportuj</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>Zapisz schematy jako</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Pliki cfg (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>Importuj schematy</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>Schemat o tej nazwie już istnieje. Zaimportuj go jako</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>Ta nazwa jest zajęta lub pusta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importuj</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>Skrypt</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>Jedno polecenie w wierszu. Kliknij obraz, a potem kliknij prawym przyciskiem punkt, aby wstawić jego położenie.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>Skrypt zawiera nieznane polecenie.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Wklej</translation>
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
            <translation>1 widz</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>Widzowie: %1</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>Wyłącz wyciszenie transmisji</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Wycisz transmisję</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiuj</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>Nie ma jeszcze wiadomości</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Napisz coś</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Wyślij</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Opinia</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Zakończ GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>Momenty wymagają chmury Lumio, z którą nie można się teraz połączyć</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>Eksportuj makra</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Wszystkie</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>Brak makr do eksportu</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Eksportuj</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>Eksportuj makra do</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>Uruchomiono</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Zatrzymano</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Zakończono</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Wstrzymano</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Niepowodzenie</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Nazwa nie może być pusta</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Makro o tej samej nazwie już istnieje</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Nazwa makra nie może zawierać następujących znaków</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>To jest zastrzeżona nazwa pliku</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Folder o tej samej nazwie już istnieje</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Importuj makra</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>Te makra już istnieją. Zastąp je lub zaimportuj pod nową nazwą.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Zastąp</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Zmień nazwę</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>Te pliki nie są makrami i nie zostaną zaimportowane:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importuj</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>Menedżer makr</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Wszystkie</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Ostatnie</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Szukaj</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>Tutaj pojawią się odtwarzane makra</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>Nie ma jeszcze makr. Nagraj makro, aby powtarzać swoje działania w grze.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Odtwórz</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Usuń folder</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Nagraj nowe makro</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>Nowy folder</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Otwórz folder</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Nazwa nie może być pusta</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Makro o tej samej nazwie już istnieje</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Nazwa makra nie może zawierać następujących znaków</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>Zaimportowano makra: %1.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Makra zostały wyeksportowane.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>To jest zastrzeżona nazwa pliku</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>Zaimportowano %1 makro.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Makro zostało ujednolicone</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Folder o tej samej nazwie już istnieje</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>Nazwa folderu nie może zawierać następujących znaków</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>Ten skrót jest już używany</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Dzienniki</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Edytuj scalone makro</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>Tutaj pojawia się aktywność makr wszystkich instancji</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Scal</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Zaplanuj</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importuj</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Eksportuj</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Importuj makra</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>Pliki JSON (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Odczytywanie plików makr…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>Ustawienia: %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Powtarzaj</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>Określoną liczbę razy</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>Przez określony czas</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>Do zatrzymania</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Powtórzenia</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Minuty</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Odstęp (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Szybkość</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Odtwarzaj przy uruchomieniu odtwarzacza</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Uruchamiaj ponownie odtwarzacz co (min)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Zatrzymaj na ekranie głównym</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>Nie pokazuj tego okna po zakończeniu</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Skrót</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Naciśnij klawisze</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Brak</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>Brak skrótu</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>Nie możesz utworzyć więcej podfolderów</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Harmonogram makr</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Jednorazowo</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 d</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 godz.</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>Co %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>Nowy harmonogram</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>Brak harmonogramów. Dodaj harmonogram, aby odtworzyć makro o ustalonej godzinie.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>Usunąć ten harmonogram?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edytuj</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Godzina</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Powtarzaj co</translation>
        </message>
        <message>
            <source>d</source>
            <translation>d</translation>
        </message>
        <message>
            <source>h</source>
            <translation>godz.</translation>
        </message>
        <message>
            <source>min</source>
            <translation>min</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Zaplanuj</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Nazwa nie może być pusta</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Makro o tej samej nazwie już istnieje</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Nazwa makra nie może zawierać następujących znaków</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>To jest zastrzeżona nazwa pliku</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Folder o tej samej nazwie już istnieje</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Edytuj scalone makro</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Scal makra</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nazwa</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Dodaj makra do uruchomienia w kolejności</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Powtórzenia</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Odstęp (s)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Opóźnienie (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Szybkość</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Scal</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualizuj</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Ujednolić: na pewno?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>Ujednolić</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grupuj</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Rozdziel</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Operacje synchronizacji</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Twoje działania w tej instancji są powtarzane w instancjach poniżej.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Wybierz instancje, które powtarzają Twoje działania w tej instancji.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>Nie działa żadna inna instancja. Uruchom jedną, aby ją zsynchronizować.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Zatrzymaj synchronizację</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Rozpocznij synchronizację</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>Informacje</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Nie można sprawdzić aktualizacji.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>Dostępna jest wersja %1.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 jest aktualny.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Wersja %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, pamięć %2 MB, procesory: %3</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Aktualizacje</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>Sprawdzanie aktualizacji nie jest jeszcze dostępne w tej wersji.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Sprawdź aktualizacje</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Nieznany obraz</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>Sprawdzanie aktualizacji wymaga chmury produktu, a nie skonfigurowano adresu chmury.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Reklama</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Zagraj teraz</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Zaawansowane</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Nie można zmienić ustawienia w systemie Android.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Zapisz zmiany i uruchom ponownie, aby zakończyć.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>Nie udało się przełączyć ABI</translation>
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
            <translation>Pozwala narzędziom programistycznym łączyć się z systemem Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Pamięć</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Współdziel identyczne strony pamięci</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Odzyskuj pamięć nieużywaną przez Androida</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Przenoś pamięć na dysk</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Obsługiwane architektury aplikacji</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>Nie zgłoszono dla tej instancji</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Zmiany zapisane</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Debugowanie wprowadzania</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Pokazuj dotknięcia</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android zaznacza każde dotknięcie na swoim ekranie.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>Położenie wskaźnika</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android pokazuje położenie i ścieżkę każdego dotknięcia.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>Pobierz automatycznie za pomocą %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Pobierz %1, aby korzystać wygodniej</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Pobierz ręcznie z naszej oficjalnej strony</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>Urządzenia</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Dźwięk</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Głośnik</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>Wybór urządzenia nie jest jeszcze dostępny w tej wersji.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Mikrofon</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Odtwarzaj dźwięk przy każdym dotknięciu</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>To urządzenie nie jest obsługiwane</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Domyślne systemowe</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Ostrzeżenie o wydajności</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 może obecnie używać tylko 1 rdzenia procesora na tym komputerze. Przeczytaj FAQ, w którym wyjaśniono, jak to rozwiązać.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>Przeczytaj FAQ</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>Nie można uruchomić menedżera instancji</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord nie działa na tym komputerze: nie można tam pokazać gry, w którą grasz</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>Nie udało się uruchomić narzędzia kopii zapasowej</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Uruchamianie systemu Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>Nie można otworzyć przeglądarki</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>Nowa karta</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Zamknij kartę</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Wstecz</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Dalej</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Załaduj ponownie</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>Brak otwartych kart</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Zamknij przeglądarkę</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Pobieranie %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>Pobrano %1</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>Nie pobrano %1: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Otwórz folder</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>Nie można otworzyć okna czatu</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>Minimalizuj</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>Brak internetu</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Sprawdź połączenie z internetem</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Spróbuj ponownie</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Naprawa zakończona powodzeniem</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Możesz teraz uruchomić Tarvix.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Coś poszło nie tak</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Aby uzyskać dalszą pomoc, skontaktuj się z %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Trwa drobna naprawa</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>Jeszcze chwila, zaraz będzie gotowe.</translation>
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
            <translation>Profil urządzenia</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Model telefonu</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>Nie można pobrać listy modeli telefonów.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Telefon widoczny dla systemu Android i aplikacji.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Sieć komórkowa</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>Własny producent</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>Własna marka</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>Własny model</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Dostęp root</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Włącz dostęp root</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Pozwala aplikacjom działać z uprawnieniami administratora w systemie Android.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>Dostęp root nie jest dostępny w tej edycji.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>Domyślne systemowe</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Tryb eko</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Obniża liczbę klatek gry, aby oszczędzać energię i czas procesora.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Liczba klatek na sekundę</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 kl./s</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Dźwięk gry</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>Zamknij %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>Czy chcesz wypróbować te popularne gry przed wyjściem?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>Zawsze uruchamiaj tę aplikację na pełnym ekranie</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Sterowanie w grze</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Schemat sterowania</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>Ta aplikacja nie ma sterowania w grze.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Mapowanie klawiszy</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Pokaż sterowanie na ekranie</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Krycie</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Pokaż sterowanie padem</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Czułość myszy</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Ustawienia gier</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Pełny ekran</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Uruchamiaj każdą aplikację na pełnym ekranie</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Uruchamiaj na pełnym ekranie, osobno dla każdej aplikacji</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>Przełącznik dla każdej zainstalowanej gry.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>Lista zainstalowanych gier nie jest jeszcze dostępna w tej wersji.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Klawisz Esc</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc zamyka pełny ekran</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc zwalnia zablokowany kursor myszy</translation>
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
            <translation>Wykrywaj gamepady</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>Gamepady sterują grami poprzez ich mapowanie klawiszy.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Powiadamiaj o podłączeniu gamepada</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Wibracje</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Przekazuje wibracje gry do gamepada.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Natywna obsługa gamepadów</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Przekazuje gamepada grom, które same go obsługują.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Wył.</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Wł.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatycznie</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Okno podręczne Fle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Zainstaluj z Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Nastąpi przekierowanie do Google Play. Zaloguj się na wybrane konto Google, aby pobrać</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Coś poszło nie tak</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>Wystąpił problem z połączeniem z siecią. Spróbuj ponownie później.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>Menedżer multimediów</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>Przesyłanie chwili na konto Lumio</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Przesyłanie nagrania na konto Lumio</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>Nazwa filmu nie może być pusta</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>Nazwa filmu nie może zawierać następujących znaków:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>Nazwa filmu nie może być zastrzeżoną nazwą pliku</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>Film o tej nazwie już istnieje</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>Nie udało się zmienić nazwy pliku wideo</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>Zarejestrowane chwile: %1</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>Nagrania: %1</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Zrzuty ekranu</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Otwórz folder w chmurze</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Chwile</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Nagrania</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>Nie ma jeszcze chwil</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>Nie ma jeszcze nagrań</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Wczytaj więcej</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>Zrzuty ekranu są przechowywane w galerii Androida i w folderze na tym komputerze.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Otwórz w Androidzie</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Otwórz folder</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Ponów przesyłanie</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Odtwórz</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Zmień nazwę</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>Otwórz w chmurze</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>Prześlij do chmury</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Otwórz plik lokalny</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Preferencje</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Język</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Język odtwarzacza i systemu Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Język systemu</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Powiadomienia</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Pokazuj powiadomienia Androida na pulpicie</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Ukrywaj powiadomienia po kilku sekundach</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Okno</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Utrzymuj odtwarzacz nad innymi oknami</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Pokazuj pasek boczny</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Twórz skróty na pulpicie do zainstalowanych gier</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Udostępnianie</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Pokazuj na Discordzie, w co gram</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Zezwalaj na reklamy</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Dzięki reklamom %1 pozostaje bezpłatny.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Folder multimediów</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Obrazy/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Zmień</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Wybierz folder multimediów</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Powiadomienia push</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>Jakie nowości i oferty może wysyłać Ci %1.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Zarządzaj</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>Program usług %1 nie jest zainstalowany.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Proponuj logowanie Google przy uruchamianiu gry</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Zezwalaj Androidowi na otwieranie moich folderów Dokumenty i Obrazy</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Zmiana zadziała po ponownym uruchomieniu.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Miejsce zapisu zrzutów ekranu.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>Tłumaczenie ekranu</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Nie udało się przetłumaczyć ekranu</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Spróbuj ponownie</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Tłumaczenie ekranu…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>Brak tłumaczenia</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Przetłumaczone w chmurze: teksty mogą różnić się od tych w grze.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Przetłumacz ponownie</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Wydajność</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Ekran</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Grafika</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Ustawienia gier</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Urządzenia</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferencje</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Skróty</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>Dane użytkownika</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Zaawansowane</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Informacje</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Skróty</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Ukryj lub pokaż odtwarzacz</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Otwórz ustawienia</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Pełny ekran</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Ekran główny</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Wstecz</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Ostatnie aplikacje</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Obróć</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Potrząśnij</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>Zwiększ głośność</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Zmniejsz głośność</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Wycisz lub włącz dźwięk</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Zrzut ekranu</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Nagraj ekran</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Nagraj chwilę</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Otwórz folder multimediów</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>Zainstaluj plik APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Otwórz edytor sterowania</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Włącz lub wyłącz sterowanie w grze</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Pokaż lub ukryj sterowanie na ekranie</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Zablokuj lub zwolnij kursor myszy</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Otwórz rejestrator makr</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Wstrzymaj lub odtwórz makra</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Otwórz operacje synchronizacji</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Uruchom lub zatrzymaj synchronizację</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Otwórz menedżera instancji</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Ustaw lokalizację</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Przetłumacz ekran</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Włącz lub wyłącz tryb eko</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Włącz lub wyłącz tryb samolotowy</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Zwolnij pamięć</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Środkowy przycisk</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Przycisk myszy 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Przycisk myszy 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Ten skrót jest już używany do innej czynności</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Naciśnij klawisze</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Domyślne skróty</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Przywróć domyślne</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>Zobacz tutaj.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Sterowanie w grze włączone</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Sterowanie w grze wyłączone</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>Wybierz plik APK</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Aplikacje Android (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Głośność</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Pełny ekran</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Odblokuj kursor myszy</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Zablokuj kursor myszy</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Edytor sterowania</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>Zainstaluj APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Zrzut ekranu</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Menedżer multimediów</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Obróć</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Potrząśnij</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Tryb samolotowy: włączony</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Tryb samolotowy: wyłączony</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Tryb eko: włączony</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Tryb eko: wyłączony</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Zwolnij pamięć</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Stąd zagrasz na pełnym ekranie.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Sterowanie w grze</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: na żywo</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Rozpocznij transmisję na żywo</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Rejestrator makr</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operacje synchronizacji</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Czat asystenta</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientacja gry</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>Gdzie zapisywać zrzuty ekranu?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>Zrzuty ekranu są zapisywane w %1. Zostaw ten folder lub wybierz inny.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Użyj bieżącego</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Wybierz folder</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>W tym folderze nie można zapisywać zrzutów ekranu. Wybierz inny.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Wybierz folder zrzutów ekranu</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>Utwórz GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>Utwórz swój GameRoom</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>Widzowie zobaczą tę nazwę na czacie.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Twoja nazwa</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Rozpocznij transmisję na żywo</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Transmituj swoją grę na żywo</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Otwórz GameRoom dla gry, w którą grasz. Widzowie dołączają przez link, oglądają Twoją grę, czatują z Tobą, a nawet mogą naciskać klawisze w Twojej grze.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Kontynuuj</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>Rozpocznij transmisję na żywo</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>Tej gry nie można jeszcze transmitować</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>Transmisja na żywo jest dostępna tylko w wybranych grach. Uruchom jedną z nich, aby otworzyć GameRoom.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>Zobacz obsługiwane gry</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>Udostępnij swój GameRoom</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>Twój GameRoom nadaje na żywo</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Gospodarz: %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Udostępnij ten link widzom:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiuj</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Kontynuuj</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Zamknąć Tarvix?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>Uruchomione aplikacje zostaną zatrzymane, a niezapisane postępy mogą zostać utracone.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Pomoc</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimalizuj</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Przywróć</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Maksymalizuj</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Zawsze na wierzchu</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Miniodtwarzacz</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Zbieranie raportu o problemie…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Zgłoś problem</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Nagrywanie wstrzymane</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Nagrywanie</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Pętla %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Wznów</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Wstrzymaj</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Zsynchronizowano z inną instancją</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Synchronizacja wstrzymana</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Synchronizowanie</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Wznów synchronizację</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Wstrzymaj synchronizację</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Zatrzymaj synchronizację</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>Jak ci się grało w %1?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>Minuta twojego czasu pomoże nam to ulepszyć.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Podziel się opinią</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Nie teraz</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Ostrzeżenie o wydajności</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Graj i wygrywaj</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>Dane użytkownika</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Miejsce na dysku</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Zwolnij miejsce na dysku</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Kompaktuje dysk instancji; instancja uruchomi się ponownie.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>Kompaktowanie dysku nie jest jeszcze dostępne w tej wersji.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Zwolnij miejsce</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Kopia zapasowa</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Kopia zapasowa i przywracanie</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Zapisuje aplikacje i dane instancji do pliku lub je przywraca.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>Kopia zapasowa i przywracanie nie są jeszcze dostępne w tej wersji.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Utwórz kopię</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>Za mało miejsca na dysku</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>Sprawdzenie formatu dysku wymaga %1 GB wolnego miejsca na %2. Zwolnij miejsce i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Sprawdzanie formatu dysku</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>Dyski twoich instancji zostaną przeniesione do bieżącego formatu, co wymaga około %1 GB na %2. W tym czasie instancje zostaną zamknięte.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Rozpocznij</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Później</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Przenosi dyski instancji do bieżącego formatu: wymaga %1 GB wolnego miejsca na %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Sprawdź format</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Przywróć</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>Włącz dźwięk</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Wycisz</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Wycisz wszystkie instancje</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>Nowy folder</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Błąd</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>Ups! Wygląda na to, że %1 napotkał problem i nie mógł się uruchomić. Wskazówki dotyczące rozwiązywania problemów znajdziesz w naszym artykule pomocy. Jeśli problem nie ustąpi, nasz zespół pomocy technicznej chętnie pomoże.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>Wyświetl artykuł</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Nie udało się uruchomić</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>Aby korzystać z %1, najpierw wyłącz Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Zobacz FAQ</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Zakończ</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Błąd: wirtualizacja wyłączona</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>Wirtualizacja wspomagana sprzętowo jest wyłączona w Twoim systemie. Jest ona wymagana do prawidłowego działania %1, dlatego zalecamy jej włączenie. Jeśli nie możesz jej włączyć, spróbuj pobrać %1 w wersji 32-bitowej.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Włącz wirtualizację sprzętową</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Zalecane</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>Pobierz %1 – 32 bity</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Mogą wystąpić problemy z wydajnością</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Niezgodne ustawienia systemu</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>Włącz wirtualizację, aby zacząć korzystać z %1 Loft Player.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Dowiedz się więcej</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Niezgodne ustawienia systemu Windows</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>Aby uruchomić %1, zmień ustawienia systemu Windows lub zainstaluj nową wersję %1. Nasze FAQ szczegółowo opisuje dostępne możliwości.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Przejrzyj FAQ</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>Nie można uruchomić %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>Zwolnij miejsce na dysku, aby dalej korzystać z %1.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>Wyświetl artykuł</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>Zakończ %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>Przed uruchomieniem wymagana jest drobna naprawa.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Napraw teraz</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Nieoczekiwane zamknięcie. Wyślij zgłoszenie problemu.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Zgłoś problem</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Mało miejsca na dysku</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>Na komputerze zabrakło miejsca na dysku. Zwolnij trochę miejsca, aby dalej korzystać z %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Mało pamięci</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> Na komputerze brakuje pamięci RAM. Zamknij kilka aplikacji, aby dalej korzystać z %1.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Więcej informacji</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>Nie można wprowadzić zmian</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 nie mógł dokończyć zmian potrzebnych do uruchomienia. Zwolnij trochę miejsca na dysku, zamknij inne instancje i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 wprowadza pewne zmiany</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Zmiany wymagane do uruchomienia</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>%1 musi wprowadzić pewne zmiany przed uruchomieniem, ponieważ niektóre pliki systemu Windows zostały niedawno zaktualizowane. Naprawa może potrwać kilka minut.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Kontynuuj</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>Na komputerze kończy się miejsce na dysku. Zwolnij trochę miejsca, aby dalej korzystać z %1.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>Na komputerze zabrakło miejsca na dysku. Zwolnij miejsce na dysku, aby dalej korzystać z %1.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Wybierz pliki</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Wybierz plik</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Wybierz folder</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Zrzut ekranu został zapisany.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>Nie można zainstalować pliku APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>Ten plik APK nie jest zgodny z wersją %1, której obecnie używasz. Rozwiązanie opisano w artykule poniżej.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>Nie udało się odczytać pliku konfiguracji.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>Nie udało się uruchomić %1</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>Przed uruchomieniem %1 zaczekaj na zakończenie oczyszczania dysku.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 nie może się uruchomić</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>Przed uruchomieniem %1 zaczekaj na zakończenie sprawdzania formatu dysku.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>Nie można uruchomić %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>Przed uruchomieniem %1 zaczekaj na zakończenie tworzenia kopii zapasowej i przywracania.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Wystąpił nieoczekiwany błąd (kod błędu: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>Błąd uruchamiania %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Niektóre ustawienia systemu Windows zakłócają działanie %1. Aby to naprawić, zapoznaj się z naszym szczegółowym przewodnikiem.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Przeczytaj artykuł</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Nie można zainicjować grafiki.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>Nie można uruchomić %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1 nie może się uruchomić z powodu problemów z grafiką. Kliknij „Wyświetl artykuł”, aby poznać możliwe rozwiązania.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>Na komputerze zabrakło miejsca na dysku. Zwolnij trochę miejsca, aby zainstalować plik APK.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Otwórz</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Wymagane ponowne uruchomienie</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>Zalecamy ponowne uruchomienie %1, ponieważ tryb samolotowy był długo włączony.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Uruchom ponownie</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Nie pokazuj ponownie</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>Nie wykonano zrzutu ekranu: Android nie odpowiedział.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android nie dokończył instalacji %1.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android nie dokończył importu plików.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>Trwa przetwarzanie momentu, nie można zapisać nowego</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>Przetwarzanie momentu</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Twój film został zapisany.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Wymagane są dodatkowe pliki</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>Ta gra wymaga innej wersji Androida. Wybierz sposób pobrania.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Zaloguj się na konto Tarvix</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Zaloguj</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Wyloguj się</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Konto</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Sprawdź przeglądarkę</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Dokończ logowanie w przeglądarce internetowej</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Spróbuj ponownie</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>Nie widzisz karty przeglądarki? Spróbuj ponownie</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Włącz tryb Chwil</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Zalogowano pomyślnie</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>Możesz już korzystać z trybu Chwil i nagrywać swoje najlepsze rozgrywki</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>Zalogowano pomyślnie.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Użytkownik Lumio</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Zalogowano przez Lumio</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Wyloguj</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Potwierdź wylogowanie</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>Utracisz dostęp do chwil zapisanych w chmurze. Czy na pewno chcesz się wylogować?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Zagraj teraz</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Twoja chwila została zapisana.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Nie udało się przesłać filmu: film przekracza maksymalny czas trwania wynoszący %1 min.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>Przesyłanie na konto Lumio: %1</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>Chwila</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Nagranie</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>Podczas przesyłania pliku wystąpił błąd. Spróbuj ponownie</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Nie udało się przesłać chwil</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>Przesłano %1 na konto Lumio</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Chwile</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Nie można uruchomić kilku makr</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Naraz można odtwarzać tylko jedno makro</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Powodzenia następnym razem</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>Na Tarvix czeka Cię jeszcze wiele okazji do zdobycia pebCoin!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>Gratulacje!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Wygrana została dodana do Twojego konta.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>Wygrywasz</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Odbierz nagrodę</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Zalogowano pomyślnie</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Dodaj kartę podarunkową</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Wpisz kod karty podarunkowej</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>Kwota zostanie dodana do Twojego salda pebCoin</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Dodaj do konta</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Proszę czekać</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Zaloguj się, aby odebrać</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Zdobywaj</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>Poznaj pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>Waluta do gier, na którą wszyscy czekali.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>Czytaj więcej</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5% zwrotu</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Zdobywaj podczas gry</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>Wygraj do %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>przy pierwszym logowaniu.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Zaloguj się/Zarejestruj się</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>Moje konto</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Dodaj kartę podarunkową</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>Czym jest pebCoin?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>Jak używać</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>Brak dostępnych ofert</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>Zajrzyj wkrótce po więcej sposobów na zdobycie pebCoin!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Nagrywanie ekranu</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>Kwota z karty podarunkowej została dodana do Twojego salda pebCoin.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Zrealizuj inny kod</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Nagrywanie wideo</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Zatrzymaj nagrywanie ekranu</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Coś poszło nie tak. Spróbuj ponownie.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>Ten kod karty podarunkowej jest nieprawidłowy lub wygasł.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Błąd!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>Ta funkcja wymaga innych ustawień. Zobacz artykuł, aby rozwiązać problem.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>Nie można rozpocząć nagrywania</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>Nie udało się zapisać momentu</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>Twój GameRoom dobiegł końca</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Najpierw otwórz grę: każda gra ma własną orientację.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientacja gry</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Wybierz, jak ta gra ma się wyświetlać na ekranie.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Poziomo</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Pionowo</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>Gra zostanie zamknięta i uruchomi się ponownie pionowo.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>Gra zostanie zamknięta i uruchomi się ponownie poziomo.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>Uruchomić grę ponownie?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Zapisz i uruchom ponownie</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Poprzedni miesiąc</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Następny miesiąc</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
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
            <translation> (pionowo)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (niestandardowa)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Rozdzielczość</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Rozdzielczość ekranu</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Rozmiar ekranu Androida w pikselach. Zmiana zadziała po ponownym uruchomieniu.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Dodaj własną rozdzielczość</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Gęstość pikseli</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Gęstość pikseli (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Wyższe wartości powiększają tekst i ikony na ekranie Androida.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Odtwarzacz</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Skala interfejsu</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Rozmiar przycisków i tekstów odtwarzacza. Zmiana zadziała po ponownym uruchomieniu.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>Szerokość i wysokość muszą wynosić od %1 do %2 pikseli.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 jest już na liście.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Zapisywana dla wszystkich instancji; wybierz ją powyżej.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Szerokość</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Wysokość</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Kursor myszy</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Używaj własnego kursora myszy odtwarzacza nad grami</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Wyłączone: kursor systemu. Działa od razu po zapisaniu.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>Grafika</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatycznie</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Oprogramowanie</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>Silnik graficzny</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Tryb silnika graficznego</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>Tryb Wydajność pasuje do większości gier; tryb Zgodność pomaga, gdy gra wyświetla się nieprawidłowo.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Wydajność</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Zgodność</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Renderer grafiki</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Zmiana zadziała po ponownym uruchomieniu.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>Tekstury ASTC</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>Sposób dekodowania skompresowanych tekstur gier.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Wył.</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Dekodowanie programowe</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Dekodowanie sprzętowe</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Odtwarzacz</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Renderer interfejsu</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>Sposób, w jaki odtwarzacz rysuje swoje okno. Zmiana zadziała po ponownym uruchomieniu.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Preferuj dedykowany procesor graficzny</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Używa oddzielnej karty graficznej, gdy komputer ma dwie.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Karta graficzna</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>Nie podano przez renderer</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Wczytywanie</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Ponowne uruchamianie</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>Wydajność</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 rdzeń</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>Rdzenie: %1</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>Procesor i pamięć</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>Przydział procesora</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Rdzenie procesora, których może używać instancja. Zmiana zadziała po ponownym uruchomieniu.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Przydział pamięci</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Pamięć przydzielona instancji. Zmiana zadziała po ponownym uruchomieniu.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Liczba klatek na sekundę</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Maksymalna liczba klatek na sekundę rysowanych przez instancję.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Włącz wysoką liczbę klatek na sekundę</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Pozwala grom żądać więcej niż 60 klatek na sekundę.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>Włącz VSync</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Zapobiega rozrywaniu obrazu; może nieco zwiększyć opóźnienie sterowania.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Wyświetlaj FPS podczas gry</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>Licznik klatek nie jest jeszcze wyświetlany na tej platformie.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>Domyślne</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Zmiany zapisane. Uruchom ponownie %1, aby je zastosować.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Zmiany zapisane</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Odrzuć</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Zapisz zmiany</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>Zalecane: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Naciśnij F11, aby wyjść z pełnego ekranu</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Kursor myszy zablokowany. Naciśnij Ctrl + Shift + F8, aby go odblokować</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Kursor myszy odblokowany</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Wykryto gamepad. Jego sterowanie jest gotowe do użycia</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>Nie można importować folderów. Upuść zamiast tego pliki</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Wykryto wiele kamer</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Wybierz kamerę używaną przez aplikacje w Ustawienia &gt; Urządzenie.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Otwórz ustawienia</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Później</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 nie jest dostępny w tej wersji</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>Rejestrator makr</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>Menedżer multimediów</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>Synchronizacja instancji</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>Tłumaczenie ekranu</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Nie udało się przetłumaczyć ekranu</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Komputer działa na baterii. Podłącz ładowarkę, aby uzyskać najlepszą wydajność</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Pamięć zwolniona: %1 MB</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Tryb samolotowy: włączony</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Tryb samolotowy: wyłączony</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>Więcej informacji</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Zaktualizowano sterowanie w grze</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>Domyślne sterowanie w grze zostało zaktualizowane. Jeśli utworzono własne sterowanie, nie ulegnie ono zmianie.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>Nie znaleziono programu do otwarcia %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>Ta strona jest w chmurze produktu, a nie skonfigurowano adresu chmury.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Naciśnij {%1}, aby rozglądać się myszą.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Efekty gry zostały zaktualizowane</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Praca na baterii</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>Nie pokazuj ponownie</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Najpierw zatrzymaj nagrywanie makra</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>Nie wykonano żadnej operacji</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Skopiowano link</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>Zakończyć Twój GameRoom?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>Widzowie nie będą już widzieć Twojej gry, a czat się zakończy.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Zakończ GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Makra zostały wyeksportowane.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Makro zostało ujednolicone</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>Zaimportowano %1 makro.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>Zaimportowano makra: %1.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>Informacje o tych reklamach</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Reklamy sprawiają, że %1 jest darmowy. Możesz je wyłączyć w Ustawienia &gt; Preferencje.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>Zezwolić na reklamy?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Reklamy sprawiają, że %1 jest darmowy. Zezwól na nie, aby go wspierać; możesz to zmienić w dowolnym momencie w Ustawienia &gt; Preferencje.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Zezwalaj na reklamy</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Nie teraz</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Przewiń w dół</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>Problem z logowaniem?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>Tę reklamę wyświetla gra.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Sprawdzanie aktualizacji efektów gier…</translation>
        </message>
    </context>
</TS>
