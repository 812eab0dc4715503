<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>Beim Aktualisieren der Steuerung ist ein unerwarteter Fehler aufgetreten.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Schemata erfolgreich exportiert</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Schemata erfolgreich importiert</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>Für diese App sind derzeit keine Steuerungsschemata verfügbar.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>Die CFG wurde aktualisiert</translation>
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
            <translation>Fadenkreuz</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Fadenkreuz</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Kreuz</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Punkt</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Kreuz und Punkt</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Kreis</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Eigenes Bild</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Fadenkreuz anzeigen</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Deckkraft</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Bild auswählen…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>Bild ist zu groß</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Bilder</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Tasten behalten</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>Steuerkreuz</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Randscrollen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Freie Sicht</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>Zeiger sperren</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA-Steuerkreuz</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>Held</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA-Fähigkeit</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA-Fähigkeit</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Radiustyp</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Maus-Zoom</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>Systemzeiger</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>Zielen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Umsehen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Schießen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>Drehen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>Skript</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>Scrollen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Originaltasten</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Intelligentes Scrollen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>Zustand</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>Wischen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>Tippen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>Wiederholtes Tippen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>Neigen</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>Steuerungseditor</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Änderungen gespeichert</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Steuerung zurückgesetzt</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Gib einen Namen ein</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>Ein Schema mit diesem Namen gibt es bereits</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>Tippen</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>Wiederholtes Tippen</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>Steuerkreuz</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Zielen</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>Wischen</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoomen</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Drehen</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Neigen</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>Freie Sicht</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Scrollen</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Randscrollen</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Maus-Zoom</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA-Steuerkreuz</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA-Fähigkeit</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Intelligentes Scrollen</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>Skript</translation>
        </message>
        <message>
            <source>State</source>
            <translation>Zustand</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>Callback</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>Zeiger sperren</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>Systemzeiger</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>Tasten behalten</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Originaltasten</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Schema</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>Kein Schema</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Tastatur</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Zieh ein Steuerelement auf das Bild</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Ordner öffnen</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>Die neueste Steuerung für diese App herunterladen? Nicht gespeicherte Änderungen gehen verloren.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Wird aktualisiert…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Steuerungsdatei auswählen</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg-Dateien (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>Diese Datei kann nicht importiert werden: Sie ist keine Steuerungsdatei dieser Version.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>Ein Name darf diese Zeichen nicht enthalten: %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>Kein Gamepad verbunden</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>Zoomen</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>Linker Stick</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Rechter Stick</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS oben</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS unten</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS links</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS rechts</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS oben</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS unten</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS links</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS rechts</translation>
        </message>
        <message>
            <source>Delete key</source>
            <translation>Entf</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesExportWindow</name>
        <message>
            <source>Export schemes</source>
            <translation>Schemata exportieren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>Schemata speichern unter</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg-Dateien (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>Schemata importieren</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>Ein Schema mit diesem Namen gibt es bereits. Importieren als</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>Dieser Name ist vergeben oder leer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>Skript</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>Ein Befehl pro Zeile. Klicke auf das Bild und dann mit der rechten Maustaste auf einen Punkt, um seine Position einzufügen.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>Das Skript enthält einen unbekannten Befehl.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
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
            <translation>1 Zuschauer</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>%1 Zuschauer</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>Stummschaltung des Streams aufheben</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Stream stummschalten</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>Noch keine Nachrichten</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Schreib etwas</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Senden</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>GameRoom beenden</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>Momente brauchen die Lumio-Cloud, die gerade nicht erreichbar ist</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>Makros exportieren</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>Keine Makros zum Exportieren</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>Makros exportieren nach</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>Gestartet</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Gestoppt</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Beendet</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Angehalten</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Der Name darf nicht leer sein</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Ein Makro mit diesem Namen ist bereits vorhanden</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Der Makroname darf folgende Zeichen nicht enthalten</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Dies ist ein reservierter Dateiname</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Ein Ordner mit diesem Namen ist bereits vorhanden</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Makros importieren</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>Diese Makros sind bereits vorhanden. Ersetze sie oder importiere sie unter einem neuen Namen.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>Diese Dateien sind keine Makros und werden nicht importiert:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>Makro-Manager</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Zuletzt verwendet</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>Hier erscheinen die Makros, die du abspielst</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>Noch keine Makros. Nimm eins auf, um deine Eingaben im Spiel zu wiederholen.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Ordner löschen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Neues Makro aufnehmen</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>Neuer Ordner</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Ordner öffnen</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Der Name darf nicht leer sein</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Ein Makro mit diesem Namen ist bereits vorhanden</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Der Makroname darf folgende Zeichen nicht enthalten</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 Makros erfolgreich importiert.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Makros erfolgreich exportiert.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Dies ist ein reservierter Dateiname</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 Makro erfolgreich importiert.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Makro erfolgreich vereinheitlicht</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Ein Ordner mit diesem Namen ist bereits vorhanden</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>Der Ordnername darf folgende Zeichen nicht enthalten</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>Dieses Tastenkürzel wird bereits verwendet</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Protokolle</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Zusammengeführtes Makro bearbeiten</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>Hier erscheint die Makroaktivität aller Instanzen</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Zusammenführen</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Planen</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Makros importieren</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>JSON-Dateien (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Makrodateien werden gelesen…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>Einstellungen von %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>Anzahl der Wiederholungen</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>Für eine Dauer</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>Bis zum Stoppen</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Durchläufe</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Minuten</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Intervall (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Geschwindigkeit</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Beim Start des Players abspielen</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Player neu starten alle (Min.)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Auf dem Startbildschirm stoppen</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>Dieses Fenster nach Abschluss nicht anzeigen</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Tasten drücken</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keins</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>Kein Tastenkürzel</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>Sie können keine weiteren Unterordner erstellen</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Makro-Zeitplaner</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Einmalig</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 T</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 Std.</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 Min.</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 Sek.</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>Alle %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>Neuer Zeitplan</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>Keine Zeitpläne. Füge einen hinzu, um ein Makro zu einer festen Zeit abzuspielen.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>Diesen Zeitplan löschen?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Wiederholen alle</translation>
        </message>
        <message>
            <source>d</source>
            <translation>T</translation>
        </message>
        <message>
            <source>h</source>
            <translation>Std.</translation>
        </message>
        <message>
            <source>min</source>
            <translation>Min.</translation>
        </message>
        <message>
            <source>s</source>
            <translation>Sek.</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Planen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Der Name darf nicht leer sein</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Ein Makro mit diesem Namen ist bereits vorhanden</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Der Makroname darf folgende Zeichen nicht enthalten</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Dies ist ein reservierter Dateiname</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Ein Ordner mit diesem Namen ist bereits vorhanden</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Zusammengeführtes Makro bearbeiten</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Makros zusammenführen</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Füge die auszuführenden Makros der Reihe nach hinzu</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Durchläufe</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Intervall (s)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Verzögerung (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Geschwindigkeit</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Zusammenführen</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Vereinheitlichen: sicher?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>Vereinheitlichen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Gruppieren</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Teilen</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Synchronisierung</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Deine Eingaben in dieser Instanz werden in den Instanzen unten wiederholt.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Wähle die Instanzen, die deine Eingaben in dieser Instanz wiederholen.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>Es läuft keine andere Instanz. Starte eine, um mit ihr zu synchronisieren.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Synchronisierung stoppen</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Synchronisierung starten</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Nach Updates konnte nicht gesucht werden.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>Version %1 ist verfügbar.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 ist auf dem neuesten Stand.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, %2 MB Arbeitsspeicher, %3 Prozessoren</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>Die Suche nach Updates ist in dieser Version noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Unbekanntes Image</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>Die Suche nach Updates braucht die Cloud des Produkts, und es ist keine Cloud-Adresse eingerichtet.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Anzeige</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Jetzt spielen</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Erweitert</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Die Einstellung konnte in Android nicht geändert werden.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Speichern Sie die Änderungen und starten Sie neu, um abzuschließen.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>ABI konnte nicht gewechselt werden</translation>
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
            <translation>Ermöglicht Entwicklungswerkzeugen die Verbindung mit Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Arbeitsspeicher</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Identische Speicherseiten gemeinsam nutzen</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Von Android nicht genutzten Speicher zurückgewinnen</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Arbeitsspeicher auf die Festplatte auslagern</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Unterstützte App-Architekturen</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>Für diese Instanz nicht gemeldet</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Änderungen gespeichert</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Eingabe-Debugging</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Fingertipps anzeigen</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android markiert jede Berührung auf seinem Bildschirm.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>Zeigerposition</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android zeigt Position und Verlauf jeder Berührung.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>Automatisch mit %1 herunterladen</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Laden Sie %1 für ein besseres Erlebnis herunter</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Manuell von unserer offiziellen Seite herunterladen</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>Geräte</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Lautsprecher</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>Die Geräteauswahl ist in dieser Version noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Mikrofon</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Bei jedem Tippen einen Ton abspielen</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>Dieses Gerät wird nicht unterstützt</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Systemstandard</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Leistungswarnung</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 kann auf Ihrem PC derzeit nur 1 CPU-Kern verwenden. In den FAQ erfahren Sie, wie Sie das beheben.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>FAQ lesen</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>Der Instanzmanager konnte nicht gestartet werden</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord läuft auf diesem Computer nicht: Das Spiel, das du spielst, kann dort nicht angezeigt werden</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>Das Sicherungsprogramm konnte nicht gestartet werden</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Android wird gestartet …</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>Der Browser kann nicht geöffnet werden</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>Neuer Tab</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Tab schließen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Neu laden</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>Kein Tab geöffnet</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Browser schließen</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>%1 wird heruntergeladen…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 heruntergeladen</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>%1 wurde nicht heruntergeladen: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Ordner öffnen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>Das Chatfenster kann nicht geöffnet werden</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>Minimieren</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>Keine Internetverbindung</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Bitte überprüfen Sie Ihre Internetverbindung</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Erneut versuchen</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Reparatur erfolgreich</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Sie können Tarvix jetzt starten.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Etwas ist schiefgelaufen</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Bitte wenden Sie sich für weitere Hilfe an %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Kleine Reparatur läuft</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>Nur noch einen Moment, gleich ist es geschafft.</translation>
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
            <translation>Geräteprofil</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Telefonmodell</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>Die Liste der Telefonmodelle konnte nicht abgerufen werden.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Das Telefon, das Android und die Apps sehen.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Mobilfunknetz</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>Eigener Hersteller</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>Eigene Marke</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>Eigenes Modell</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Root-Zugriff</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Root-Zugriff aktivieren</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Lässt Apps in Android mit Administratorrechten laufen.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>Root-Zugriff wird in dieser Edition nicht angeboten.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>Systemstandard</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Eco-Modus</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Senkt die Bildrate des Spiels, um Strom und Prozessorzeit zu sparen.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Bildrate</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Spielton</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>%1 schließen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>Möchtest du diese beliebten Spiele ausprobieren, bevor du gehst?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>Diese App immer im Vollbild starten</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Spielsteuerung</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Steuerungsschema</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>Diese App hat keine Spielsteuerung.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Tastenbelegung</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Steuerung auf dem Bildschirm anzeigen</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Deckkraft</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Gamepad-Steuerung anzeigen</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Mausempfindlichkeit</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Spieleinstellungen</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Jede App im Vollbild starten</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Im Vollbild starten, App für App</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>Ein Schalter für jedes installierte Spiel.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>Die Liste der installierten Spiele ist in dieser Version noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Esc-Taste</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc beendet den Vollbildmodus</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc gibt den gesperrten Mauszeiger frei</translation>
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
            <translation>Gamepads erkennen</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>Gamepads steuern Spiele über deren Tastenbelegung.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Benachrichtigen, wenn ein Gamepad verbunden wird</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Vibration</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Gibt die Vibration des Spiels an das Gamepad weiter.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Native Gamepad-Unterstützung</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Übergibt das Gamepad an Spiele, die selbst eines unterstützen.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatisch</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Fle-Pop-up</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Über Google Play installieren</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Sie werden zu Google Play weitergeleitet. Melden Sie sich zum Herunterladen mit dem gewünschten Google-Konto an</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Etwas ist schiefgelaufen</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>Beim Verbinden mit dem Netzwerk ist ein Problem aufgetreten. Bitte versuche es später erneut.</translation>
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
            <translation>Medienverwaltung</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>Moment wird in dein Lumio-Konto hochgeladen</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Aufnahme wird in dein Lumio-Konto hochgeladen</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>Der Videoname darf nicht leer sein</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>Der Videoname darf folgende Zeichen nicht enthalten:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>Der Videoname darf kein reservierter Dateiname sein</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>Ein Video mit diesem Namen gibt es bereits</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>Die Videodatei konnte nicht umbenannt werden</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>%1 Momente aufgenommen</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 Aufnahmen</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Screenshots</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Cloud-Ordner öffnen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Momente</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Aufnahmen</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>Noch keine Momente</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>Noch keine Aufnahmen</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Mehr laden</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>Screenshots werden in der Android-Galerie und in einem Ordner auf diesem Computer aufbewahrt.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>In Android öffnen</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Ordner öffnen</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Hochladen wiederholen</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>In der Cloud öffnen</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>In die Cloud hochladen</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Lokale Datei öffnen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Voreinstellungen</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Sprache des Players und von Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Systemsprache</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Benachrichtigungen</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Android-Benachrichtigungen auf dem Desktop anzeigen</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Benachrichtigungen nach einigen Sekunden ausblenden</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Fenster</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Player über anderen Fenstern halten</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Seitenleiste anzeigen</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Desktopverknüpfungen für installierte Spiele erstellen</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Auf Discord zeigen, welches Spiel ich spiele</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Werbung zulassen</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Werbung hält %1 kostenlos.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Medienordner</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Bilder/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Medienordner auswählen</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Push-Benachrichtigungen</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>Welche Neuigkeiten und Angebote %1 dir senden darf.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Verwalten</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>Das Dienstprogramm von %1 ist nicht installiert.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Beim Start eines Spiels die Google-Anmeldung anbieten</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Android meine Ordner „Dokumente“ und „Bilder“ öffnen lassen</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Wirkt nach einem Neustart.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Speicherort für Screenshots.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>Die Bildschirmübersetzung</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Der Bildschirm konnte nicht übersetzt werden</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Bildschirm wird übersetzt…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>Noch keine Übersetzung</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Von der Cloud übersetzt: Texte können von denen des Spiels abweichen.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Erneut übersetzen</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Leistung</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Anzeige</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Grafik</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Spieleinstellungen</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Geräte</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Voreinstellungen</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>Benutzerdaten</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Erweitert</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Player aus- oder einblenden</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Einstellungen öffnen</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Startbildschirm</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Zuletzt verwendete Apps</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Drehen</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Schütteln</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>Lauter</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Leiser</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Stummschalten oder Ton einschalten</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Screenshot</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Bildschirm aufnehmen</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Einen Moment aufnehmen</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Medienordner öffnen</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>Eine APK installieren</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Steuerungseditor öffnen</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Spielsteuerung ein oder aus</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Bildschirmsteuerung ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Mauszeiger sperren oder freigeben</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Makro-Rekorder öffnen</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Makros anhalten oder abspielen</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Synchronisierung öffnen</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Synchronisierung starten oder stoppen</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Instanzverwaltung öffnen</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Standort festlegen</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Bildschirm übersetzen</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Eco-Modus ein oder aus</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Flugmodus ein oder aus</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Arbeitsspeicher freigeben</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Mittlere Maustaste</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Maustaste 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Maustaste 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Dieses Tastenkürzel wird bereits für eine andere Aktion verwendet</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Tasten drücken</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Standardtastenkürzel</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Standard wiederherstellen</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>Von hier aus ansehen.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Spielsteuerung ein</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Spielsteuerung aus</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>APK-Datei auswählen</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Android-Apps (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Lautstärke</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Mauszeiger entsperren</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Mauszeiger sperren</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Steuerungseditor</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>APK installieren</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Screenshot</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Medienverwaltung</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Drehen</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Schütteln</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Flugmodus: ein</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Flugmodus: aus</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Eco-Modus: ein</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Eco-Modus: aus</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Arbeitsspeicher bereinigen</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Von hier aus im Vollbild spielen.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Spielsteuerung</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: live</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Live gehen</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Makro-Rekorder</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Synchronisierung</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Assistenten-Chat</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Ausrichtung des Spiels</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>Wo sollen Screenshots gespeichert werden?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>Screenshots werden in %1 gespeichert. Behalten Sie diesen Ordner oder wählen Sie einen anderen.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Aktuellen verwenden</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Ordner wählen</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>In diesem Ordner können keine Screenshots gespeichert werden. Wählen Sie einen anderen.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Ordner für Screenshots wählen</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>GameRoom erstellen</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>Erstelle deinen GameRoom</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>Zuschauer sehen diesen Namen im Chat.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Dein Name</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Live gehen</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Streame dein Spiel live</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Öffne einen GameRoom für das Spiel, das du gerade spielst. Zuschauer kommen über einen Link dazu, sehen dein Spiel, chatten mit dir und können sogar Tasten in deinem Spiel drücken.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>Live gehen</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>Dieses Spiel kann noch nicht gestreamt werden</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>Livestreaming ist nur für ausgewählte Spiele verfügbar. Starte eines davon, um einen GameRoom zu öffnen.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>Unterstützte Spiele ansehen</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>Teile deinen GameRoom</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>Dein GameRoom ist live</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Gehostet von %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Teile diesen Link mit deinen Zuschauern:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Tarvix schließen?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>Die laufenden Apps werden beendet, und nicht gespeicherter Fortschritt kann verloren gehen.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimieren</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Maximieren</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Im Vordergrund halten</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Miniplayer</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Problembericht wird gesammelt…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Problem melden</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Aufnahme angehalten</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Aufnahme läuft</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Durchlauf %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Fortsetzen</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Mit einer anderen Instanz synchronisiert</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Synchronisierung angehalten</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Synchronisierung läuft</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Synchronisierung fortsetzen</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Synchronisierung anhalten</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Synchronisierung stoppen</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>Wie war %1?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>Eine Minute Ihrer Zeit hilft uns, es besser laufen zu lassen.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Feedback geben</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Nicht jetzt</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Leistungswarnung</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Spielen und gewinnen</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>Benutzerdaten</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Speicherplatz</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Speicherplatz freigeben</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Verdichtet die Festplatte der Instanz; die Instanz startet neu.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>Die Festplattenverdichtung ist in dieser Version noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Speicher freigeben</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sicherung</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Sichern und wiederherstellen</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Speichert die Apps und Daten der Instanz in einer Datei oder stellt sie wieder her.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>Sichern und Wiederherstellen sind in dieser Version noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Sichern</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>Nicht genug Speicherplatz</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>Die Prüfung des Datenträgerformats braucht %1 GB freien Speicher auf %2. Geben Sie Speicher frei und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Datenträgerformat prüfen</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>Die Datenträger Ihrer Instanzen werden in das aktuelle Format überführt; dafür werden etwa %1 GB auf %2 benötigt. Die Instanzen werden währenddessen geschlossen.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Später</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Überführt die Datenträger der Instanzen in das aktuelle Format: braucht %1 GB frei auf %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Format prüfen</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>Ton einschalten</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Stummschalten</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Alle Instanzen stummschalten</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>Neuer Ordner</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>Hoppla! %1 ist auf ein Problem gestoßen und konnte nicht starten. Tipps zur Fehlerbehebung finden Sie in unserem Hilfeartikel. Wenn das Problem weiterhin besteht, hilft Ihnen unser Support-Team gern.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>Artikel ansehen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Start fehlgeschlagen</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>Um %1 zu verwenden, deaktivieren Sie bitte zuerst Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>FAQ ansehen</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Fehler: Virtualisierung deaktiviert</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>Die hardwaregestützte Virtualisierung ist auf Ihrem System deaktiviert. %1 benötigt sie, um richtig zu laufen, daher empfehlen wir, sie zu aktivieren. Wenn Sie die Virtualisierung nicht aktivieren können, laden Sie %1 32-Bit herunter.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Hardwarevirtualisierung aktivieren</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Empfohlen</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>%1 herunterladen – 32 Bit</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Möglicherweise Leistungsprobleme</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Inkompatible Systemeinstellungen</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>Bitte aktivieren Sie die Virtualisierung, um %1 Loft Player zu verwenden.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Mehr erfahren</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Inkompatible Windows-Einstellungen</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>Um %1 zu starten, können Sie entweder Ihre Windows-Einstellungen ändern oder eine neue Version von %1 installieren. In unseren FAQ werden Ihre Möglichkeiten ausführlich erklärt.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>FAQ lesen</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>%1 kann nicht gestartet werden</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>Bitte geben Sie Speicherplatz frei, um %1 weiter zu verwenden.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>Artikel ansehen</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>%1 beenden</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>Vor dem Start ist eine kleine Reparatur nötig.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Jetzt reparieren</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Unerwartetes Herunterfahren. Bitte senden Sie einen Problembericht.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Problem melden</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Wenig Speicherplatz</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>Auf Ihrem PC ist kein Speicherplatz mehr frei. Bitte geben Sie etwas Speicherplatz frei, um %1 weiter zu verwenden.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Wenig Arbeitsspeicher</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> Ihr PC hat wenig Arbeitsspeicher. Bitte schließen Sie einige Anwendungen, um %1 weiter zu verwenden.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Mehr erfahren</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>Die Änderungen konnten nicht vorgenommen werden</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 konnte die für den Start nötigen Änderungen nicht abschließen. Bitte geben Sie etwas Speicherplatz frei, schließen Sie die anderen Instanzen und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 nimmt einige Änderungen vor</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Für den Start erforderliche Änderungen</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>%1 muss vor dem Start einige Änderungen vornehmen, da einige Ihrer Windows-Dateien kürzlich aktualisiert wurden. Das Beheben kann einige Minuten dauern.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>Auf Ihrem PC wird der Speicherplatz knapp. Bitte geben Sie etwas Speicherplatz frei, um %1 weiter zu verwenden.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>Auf Ihrem PC ist kein Speicherplatz mehr frei. Bitte geben Sie Speicherplatz frei, um %1 weiter zu verwenden.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Datei(en) auswählen</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Datei auswählen</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Ordner auswählen</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Ihr Screenshot wurde gespeichert.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>APK kann nicht installiert werden</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>Diese APK ist nicht mit der %1-Version kompatibel, die Sie derzeit verwenden. Der folgende Artikel beschreibt eine Lösung.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>Die Konfigurationsdatei konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>%1 konnte nicht gestartet werden</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>Bitte warten Sie, bis die Datenträgerbereinigung abgeschlossen ist, bevor Sie %1 starten.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 kann nicht starten</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>Bitte warten Sie, bis die Prüfung des Datenträgerformats abgeschlossen ist, bevor Sie %1 starten.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>%1 kann nicht gestartet werden</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>Bitte warten Sie, bis das Sichern und Wiederherstellen abgeschlossen ist, bevor Sie %1 starten.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Ein unerwarteter Fehler ist aufgetreten (Fehlercode: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>Fehler beim Starten von %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Einige Windows-Konfigurationen stören %1. Eine Lösung finden Sie in unserer ausführlichen Anleitung.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Artikel lesen</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Die Grafik konnte nicht initialisiert werden.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>%1 kann nicht gestartet werden</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1 kann wegen Grafikproblemen nicht starten. Klicken Sie auf „Artikel ansehen“, um mögliche Lösungen zu finden.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>Auf Ihrem PC ist kein Speicherplatz mehr frei. Bitte geben Sie etwas Speicherplatz frei, um die APK zu installieren.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Neustart erforderlich</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>Wir empfehlen, %1 neu zu starten, da der Flugmodus längere Zeit eingeschaltet war.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Neu starten</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Nicht mehr anzeigen</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>Der Screenshot wurde nicht aufgenommen: Android hat nicht geantwortet.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android hat die Installation von %1 nicht abgeschlossen.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android hat den Import der Dateien nicht abgeschlossen.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>Ein Moment wird verarbeitet, ein neuer Moment kann nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>Moment wird verarbeitet</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Dein Video wurde gespeichert.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Zusätzliche Dateien erforderlich</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>Dieses Spiel benötigt eine andere Android-Version. Bitte wählen Sie, wie Sie es herunterladen möchten.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Bei deinem Tarvix-Konto anmelden</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Konto</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Sieh in deinem Browser nach</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Schließe die Anmeldung in deinem Webbrowser ab</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>Kein Browser-Tab zu sehen? Versuche es erneut</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Momente-Modus einschalten</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Anmeldung erfolgreich</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>Du kannst jetzt den Momente-Modus nutzen und deine besten Spielszenen aufnehmen</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>Du wurdest erfolgreich angemeldet.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Lumio-Nutzer</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Mit Lumio angemeldet</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Abmelden bestätigen</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>Du kannst dann nicht mehr auf deine in der Cloud gespeicherten Momente zugreifen. Möchtest du dich wirklich abmelden?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Jetzt spielen</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Dein Moment wurde gespeichert.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Hochladen des Videos fehlgeschlagen: Das Video ist länger als die maximal zulässigen %1 Minuten.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>%1 wird in dein Lumio-Konto hochgeladen</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>Moment</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Aufnahme</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>Beim Hochladen deiner Datei ist ein Fehler aufgetreten. Bitte versuche es erneut</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Hochladen der Momente fehlgeschlagen</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>%1 in dein Lumio-Konto hochgeladen</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Momente</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Mehrere Makros können nicht ausgeführt werden</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Es kann immer nur ein Makro abgespielt werden</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Viel Glück beim nächsten Mal</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>Auf Tarvix bekommst du noch viele weitere Gelegenheiten, pebCoin zu verdienen!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>Herzlichen Glückwunsch!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Dein Gewinn wurde deinem Konto gutgeschrieben.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>Du hast gewonnen</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Belohnung abholen</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Anmeldung erfolgreich</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Geschenkkarte hinzufügen</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Geschenkkartencode eingeben</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>Der Betrag wird deinem pebCoin-Guthaben gutgeschrieben</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Zum Konto hinzufügen</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Bitte warten</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Zum Abholen anmelden</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Verdienen</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>Wir stellen vor: pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>Die Gaming-Währung, auf die du gewartet hast.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>Mehr erfahren</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5 % Cashback</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Verdiene beim Spielen</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>Gewinne bis zu %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>bei deiner ersten Anmeldung.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Anmelden/Registrieren</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>Mein Konto</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Geschenkkarte hinzufügen</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>Was ist pebCoin?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>So funktioniert’s</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>Keine Angebote verfügbar</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>Schau bald wieder vorbei – es gibt weitere Wege, pebCoin zu verdienen!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Bildschirmaufnahme</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>Der Betrag deiner Geschenkkarte wurde deinem pebCoin-Guthaben gutgeschrieben.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Weiteren Code einlösen</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Videoaufnahme</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Bildschirmaufnahme beenden</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Etwas ist schiefgelaufen. Bitte versuche es erneut.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>Dieser Geschenkkartencode ist ungültig oder abgelaufen.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Fehler!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>Diese Funktion erfordert andere Einstellungen. Sieh dir den Artikel an, um das Problem zu beheben.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>Die Aufnahme konnte nicht gestartet werden</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>Der Moment konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>Dein GameRoom ist beendet</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Öffne zuerst ein Spiel: Jedes Spiel behält seine eigene Ausrichtung.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Ausrichtung des Spiels</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Wähle, wie dieses Spiel auf dem Bildschirm erscheint.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Querformat</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Hochformat</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>Das Spiel wird geschlossen und im Hochformat neu gestartet.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>Das Spiel wird geschlossen und im Querformat neu gestartet.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>Spiel neu starten?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Speichern und neu starten</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Vorheriger Monat</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Nächster Monat</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>Anzeige</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (Hochformat)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (benutzerdefiniert)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Bildschirmauflösung</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Größe des Android-Bildschirms in Pixeln. Wirkt nach einem Neustart.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Eigene Auflösung hinzufügen</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Pixeldichte</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Pixeldichte (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Höhere Werte vergrößern Text und Symbole auf dem Android-Bildschirm.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Player</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Oberflächenskalierung</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Größe der Schaltflächen und Texte des Players. Wirkt nach einem Neustart.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>Breite und Höhe müssen zwischen %1 und %2 Pixeln liegen.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 ist bereits in der Liste.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Wird für alle Instanzen gespeichert; wählen Sie sie oben aus.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Mauszeiger</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Über Spielen den eigenen Mauszeiger des Players verwenden</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Aus: der Zeiger des Systems. Gilt, sobald gespeichert wird.</translation>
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
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>Grafik-Engine</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Modus der Grafik-Engine</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>„Leistung“ passt zu den meisten Spielen; „Kompatibilität“ hilft, wenn ein Spiel falsch dargestellt wird.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Leistung</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Kompatibilität</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Grafik-Renderer</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Wirkt nach einem Neustart.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>ASTC-Texturen</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>Wie komprimierte Texturen von Spielen dekodiert werden.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Software-Dekodierung</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Hardware-Dekodierung</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Player</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Oberflächen-Renderer</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>Wie der Player sein eigenes Fenster zeichnet. Wirkt nach einem Neustart.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Dedizierte GPU bevorzugen</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Verwendet die separate Grafikkarte, wenn der Computer zwei hat.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Grafikkarte</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>Vom Renderer nicht gemeldet</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Wird geladen</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Neustart</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>Leistung</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 Kern</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 Kerne</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>Prozessor und Arbeitsspeicher</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>CPU-Zuweisung</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Prozessorkerne, die die Instanz nutzen darf. Wirkt nach einem Neustart.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Arbeitsspeicherzuweisung</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Der Instanz zugewiesener Arbeitsspeicher. Wirkt nach einem Neustart.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Bildrate</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Höchstzahl der Bilder pro Sekunde, die die Instanz zeichnet.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Hohe Bildraten aktivieren</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Lässt Spiele mehr als 60 Bilder pro Sekunde anfordern.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>VSync aktivieren</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Verhindert Bildrisse; kann die Eingabeverzögerung leicht erhöhen.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>FPS während des Spielens anzeigen</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>Der Bildratenzähler wird auf dieser Plattform noch nicht angezeigt.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Änderungen gespeichert. Starten Sie %1 neu, um sie zu übernehmen.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Änderungen gespeichert</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Änderungen speichern</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>Empfohlen: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Drücken Sie F11, um den Vollbildmodus zu beenden</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Mauszeiger gesperrt. Drücken Sie Strg + Umschalt + F8 zum Entsperren</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Mauszeiger entsperrt</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Gamepad erkannt. Seine Steuerung ist einsatzbereit</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>Ordner können nicht importiert werden. Legen Sie stattdessen die Dateien ab</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Mehrere Kameras erkannt</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Wählen Sie unter „Einstellungen &gt; Gerät“ die Kamera aus, die Apps verwenden.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Einstellungen öffnen</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Später</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 ist in dieser Version nicht verfügbar</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>Der Makro-Rekorder</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>Die Medienverwaltung</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>Instanzsynchronisierung</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>Die Bildschirmübersetzung</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Der Bildschirm konnte nicht übersetzt werden</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Ihr Computer läuft im Akkubetrieb. Schließen Sie das Ladegerät an, um die beste Leistung zu erhalten</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Speicher bereinigt: %1 MB freigegeben</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Flugmodus: ein</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Flugmodus: aus</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>Mehr erfahren</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Spielsteuerung aktualisiert</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>Die Standard-Spielsteuerung wurde aktualisiert. Wenn Sie eine eigene Steuerung erstellt haben, bleibt diese unverändert.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>Es wurde kein Programm zum Öffnen von %1 gefunden</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>Diese Seite liegt in der Cloud des Produkts, und es ist keine Cloud-Adresse eingerichtet.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Drücke {%1}, um dich mit der Maus umzusehen.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Die Spieleffekte wurden aktualisiert</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Akkubetrieb</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>Nicht mehr anzeigen</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Beende zuerst die Makroaufnahme</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>Es wurde keine Aktion ausgeführt</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Link kopiert</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>Deinen GameRoom beenden?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>Deine Zuschauer sehen dein Spiel dann nicht mehr, und der Chat endet.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>GameRoom beenden</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Makros erfolgreich exportiert.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Makro erfolgreich vereinheitlicht</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 Makro erfolgreich importiert.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 Makros erfolgreich importiert.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>Über diese Werbung</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Werbung hält %1 kostenlos. Du kannst sie unter Einstellungen &gt; Voreinstellungen ausschalten.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>Werbung zulassen?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Werbung hält %1 kostenlos. Lass sie zu, um es zu unterstützen; du kannst das jederzeit unter Einstellungen &gt; Einstellungen ändern.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Werbung zulassen</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Nicht jetzt</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Nach unten scrollen</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>Probleme bei der Anmeldung?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>Diese Werbung wird vom Spiel angezeigt.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Suche nach Updates für Spieleffekte…</translation>
        </message>
    </context>
</TS>
