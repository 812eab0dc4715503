<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Personalizzato</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>Si è verificato un errore imprevisto durante l'aggiornamento dei controlli.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predefinito</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Schemi esportati correttamente</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Schemi importati correttamente</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>Al momento non sono disponibili schemi di controllo per questa app.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>Il file CFG è stato aggiornato</translation>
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
            <translation>Mirino</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Mirino</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Croce</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Punto</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Croce e punto</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Cerchio</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Immagine personale</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Mostra mirino</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Dimensione</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacità</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Scegli un'immagine…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>Immagine troppo grande</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Immagini</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Trattieni i tasti</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>Croce direzionale</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Scorrimento ai bordi</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Visuale libera</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>Blocca cursore</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>Croce direzionale MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>Eroe</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>Abilità MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>Abilità MOBA</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Tipo di raggio</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Zoom con il mouse</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>Cursore nativo</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>Mira</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Guardati intorno</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Spara</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>Ruota</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>Script</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>Scorrimento</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Tasti originali</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Scorrimento intelligente</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>Stato</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>Swipe</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>Tocco</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>Tocco ripetuto</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>Inclinazione</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>Editor dei controlli</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Modifiche salvate</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Controlli ripristinati</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Inserisci un nome</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>Esiste già uno schema con questo nome</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>Tocco</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>Tocco ripetuto</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>Croce direzionale</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Mira</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>Swipe</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Ruota</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Inclinazione</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>Visuale libera</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Scorrimento</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Scorrimento ai bordi</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Zoom con il mouse</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>Croce direzionale MOBA</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>Abilità MOBA</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Scorrimento intelligente</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>Script</translation>
        </message>
        <message>
            <source>State</source>
            <translation>Stato</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>Callback</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>Blocca cursore</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>Cursore nativo</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>Trattieni i tasti</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Tasti originali</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Schema</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>Nessuno schema</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuovo</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Duplica</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Rinomina</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Tastiera</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Trascina un controllo sull'immagine</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Apri cartella</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Ripristina</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>Scaricare i controlli più recenti per questa app? Le modifiche non salvate andranno perse.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Aggiornamento…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Scegli un file di controlli</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>File cfg (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>Impossibile importare questo file: non è un file di controlli di questa versione.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>Un nome non può contenere %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>Nessun gamepad collegato</translation>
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
            <translation>Levetta sinistra</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Levetta destra</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS su</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS giù</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS sinistra</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS destra</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS su</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS giù</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS sinistra</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS destra</translation>
        </message>
        <message>
            <source>Delete key</source>
            <translation>Canc</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesExportWindow</name>
        <message>
            <source>Export schemes</source>
            <translation>Esporta schemi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>Salva gli schemi come</translation>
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
            <translation>Importa schemi</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>Esiste già uno schema con questo nome. Importalo come</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>Questo nome è già in uso o è vuoto</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>Script</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>Un comando per riga. Fai clic sull'immagine, poi fai clic destro su un punto per inserirne la posizione.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>Lo script contiene un comando sconosciuto.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Incolla</translation>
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
            <translation>1 spettatore</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>%1 spettatori</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>Riattiva l'audio della diretta</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Disattiva l'audio della diretta</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>Ancora nessun messaggio</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Scrivi qualcosa</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Invia</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Termina GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>I momenti richiedono il cloud Lumio, che ora non è raggiungibile</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>Esporta macro</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tutte</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>Nessuna macro da esportare</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>Esporta le macro in</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>Avviata</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Interrotta</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Completata</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>In pausa</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Non riuscita</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Il nome non può essere vuoto</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Esiste già una macro con lo stesso nome</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Il nome della macro non può contenere i seguenti caratteri</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Questo è un nome file riservato</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Esiste già una cartella con lo stesso nome</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Importa macro</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>Queste macro esistono già. Sostituiscile o importale con un nuovo nome.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Sostituisci</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Rinomina</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>Questi file non sono macro e non vengono importati:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>Gestione macro</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tutte</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Recenti</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Cerca</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>Qui compaiono le macro che riproduci</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>Ancora nessuna macro. Registrane una per ripetere i tuoi comandi nel gioco.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Riproduci</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Elimina cartella</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Registra una nuova macro</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>Nuova cartella</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Apri cartella</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Il nome non può essere vuoto</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Esiste già una macro con lo stesso nome</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Il nome della macro non può contenere i seguenti caratteri</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 macro importate correttamente.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Macro esportate correttamente.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Questo è un nome file riservato</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 macro importata correttamente.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Macro unificata correttamente</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Esiste già una cartella con lo stesso nome</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>Il nome della cartella non può contenere i seguenti caratteri</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>Questa scorciatoia è già in uso</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Registri</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Modifica macro unita</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>Qui compare l'attività delle macro di tutte le istanze</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Unisci</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Pianifica</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Importa macro</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>File JSON (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Lettura dei file macro…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>Impostazioni di %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Ripeti</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>Un numero di volte</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>Per un periodo</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>Fino all'interruzione</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Ripetizioni</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Minuti</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Intervallo (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocità</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Riproduci all'avvio del player</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Riavvia il player ogni (min)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Interrompi nella schermata Home</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>Non mostrare questa finestra al termine</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Scorciatoia</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Premi i tasti</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nessuna</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>Nessuna scorciatoia</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>Non puoi creare altre sottocartelle</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Pianificatore di macro</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Una volta</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 g</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 h</translation>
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
            <translation>Ogni %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>Nuova pianificazione</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>Nessuna pianificazione. Aggiungine una per riprodurre una macro a un'ora stabilita.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>Eliminare questa pianificazione?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Ora</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Ripeti ogni</translation>
        </message>
        <message>
            <source>d</source>
            <translation>g</translation>
        </message>
        <message>
            <source>h</source>
            <translation>h</translation>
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
            <translation>Pianifica</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Il nome non può essere vuoto</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Esiste già una macro con lo stesso nome</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Il nome della macro non può contenere i seguenti caratteri</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Questo è un nome file riservato</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Esiste già una cartella con lo stesso nome</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Modifica macro unita</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Unisci macro</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Aggiungi le macro da eseguire, in ordine</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Ripetizioni</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Intervallo (s)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Ritardo (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocità</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Rimuovi</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Unisci</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Unificare: sicuro?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>Unifica</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Raggruppa</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Dividi</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Operazioni di sincronizzazione</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Il tuo input in questa istanza viene ripetuto nelle istanze qui sotto.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Scegli le istanze che ripetono il tuo input in questa istanza.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>Nessun'altra istanza è in esecuzione. Avviane una per sincronizzarla.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Interrompi sincronizzazione</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Avvia sincronizzazione</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Impossibile verificare la presenza di aggiornamenti.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>È disponibile la versione %1.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 è aggiornato.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versione %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, %2 MB di memoria, %3 processori</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Aggiornamenti</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>La verifica degli aggiornamenti non è ancora disponibile in questa versione.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Verifica aggiornamenti</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Immagine sconosciuta</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>La ricerca di aggiornamenti richiede il cloud del prodotto e non è configurato alcun indirizzo cloud.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Annuncio</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Gioca ora</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Avanzate</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Impossibile modificare l'impostazione in Android.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Salva le modifiche e riavvia per completare.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>Impossibile cambiare l'ABI</translation>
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
            <translation>Consente agli strumenti di sviluppo di connettersi ad Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Memoria</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Condividi le pagine di memoria identiche</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Recupera la memoria che Android non usa</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Scambia la memoria su disco</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Architetture delle app supportate</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>Non segnalato per questa istanza</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Modifiche salvate</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Debug dell'input</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Mostra tocchi</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android segna ogni tocco sul suo schermo.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>Posizione puntatore</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android mostra la posizione e il percorso di ogni tocco.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>Scarica automaticamente con %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Scarica %1 per un'esperienza migliore</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Scarica manualmente dalla nostra pagina ufficiale</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>Dispositivi</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Altoparlante</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>La scelta del dispositivo non è ancora disponibile in questa versione.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Microfono</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Riproduci un suono a ogni tocco</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Fotocamera</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>Questo dispositivo non è supportato</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Predefinito di sistema</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Avviso sulle prestazioni</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 è attualmente limitato a 1 core della CPU sul tuo PC. Leggi le FAQ che spiegano come risolvere il problema.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>Leggi le FAQ</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>Impossibile avviare il gestore delle istanze</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord non è in esecuzione su questo computer: il gioco a cui giochi non può essere mostrato lì</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>Impossibile avviare lo strumento di backup</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Avvio di Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>Impossibile aprire il browser</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>Nuova scheda</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Chiudi scheda</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Avanti</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Ricarica</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>Nessuna scheda aperta</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Chiudi il browser</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Download di %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 scaricato</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>%1 non è stato scaricato: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Apri cartella</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>Impossibile aprire la finestra della chat</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>Riduci a icona</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>Nessuna connessione a Internet</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Controlla la connessione a Internet</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Riprova</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Riparazione riuscita</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Ora puoi avviare Tarvix.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Si è verificato un problema</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Contatta %1 per ulteriore assistenza.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Piccola riparazione in corso</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>Ancora qualche istante, finirà in un attimo.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>Telefono</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Profilo del dispositivo</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Modello di telefono</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>Impossibile recuperare l'elenco dei modelli di telefono.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Il telefono che vedono Android e le app.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Rete mobile</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>Produttore personalizzato</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>Marca personalizzata</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>Modello personalizzato</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Accesso root</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Attiva l'accesso root</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Consente alle app di essere eseguite con diritti di amministratore in Android.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>L'accesso root non è disponibile in questa edizione.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>Predefinito di sistema</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Modalità eco</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Riduce la frequenza dei fotogrammi del gioco per risparmiare energia e tempo del processore.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Frequenza dei fotogrammi</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Audio del gioco</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>Chiudi %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>Vuoi provare questi giochi popolari prima di andare?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>Avvia sempre questa app a schermo intero</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Controlli di gioco</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Schema di controllo</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>Questa app non ha controlli di gioco.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Mappatura dei tasti</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Mostra i controlli sullo schermo</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacità</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Mostra i controlli del gamepad</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Sensibilità del mouse</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Impostazioni dei giochi</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Schermo intero</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Avvia ogni app a schermo intero</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Avvia a schermo intero, app per app</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>Un interruttore per ogni gioco installato.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>L'elenco dei giochi installati non è ancora disponibile in questa versione.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Tasto Esc</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc esce dallo schermo intero</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc sblocca il cursore del mouse bloccato</translation>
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
            <translation>Rileva i gamepad</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>I gamepad controllano i giochi tramite le loro mappature dei tasti.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Avvisami quando viene collegato un gamepad</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Vibrazione</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Trasmette la vibrazione del gioco al gamepad.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Supporto nativo dei gamepad</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Affida il gamepad ai giochi che lo supportano direttamente.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Attivato</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatico</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Popup Fle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Installa da Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Verrai reindirizzato a Google Play: accedi con l'account Google che preferisci per scaricare</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Si è verificato un problema</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>Si è verificato un problema di connessione alla rete. Riprova più tardi.</translation>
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
            <translation>Gestore multimediale</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>Caricamento del momento sul tuo account Lumio</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Caricamento della registrazione sul tuo account Lumio</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>Il nome del video non può essere vuoto</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>Il nome del video non può contenere i seguenti caratteri:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>Il nome del video non può essere un nome di file riservato</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>Esiste già un video con lo stesso nome</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>Impossibile rinominare il file video</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>%1 momenti registrati</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 registrazioni</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Screenshot</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Apri la cartella nel cloud</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Momenti</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Registrazioni</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>Ancora nessun momento</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>Ancora nessuna registrazione</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Carica altro</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>Gli screenshot vengono conservati nella galleria di Android e in una cartella di questo computer.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Apri in Android</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Apri cartella</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Riprova il caricamento</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Riproduci</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Rinomina</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>Apri nel cloud</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>Carica nel cloud</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Apri file locale</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Preferenze</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Lingua del player e di Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Lingua di sistema</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Notifiche</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Mostra le notifiche di Android sul desktop</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Nascondi le notifiche dopo qualche secondo</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Finestra</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Mantieni il player sopra le altre finestre</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Mostra la barra laterale</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Crea collegamenti sul desktop per i giochi installati</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Condivisione</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Mostra su Discord il gioco a cui sto giocando</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Consenti gli annunci</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Gli annunci mantengono %1 gratuito.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Cartella multimediale</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Immagini/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Cambia</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Scegli la cartella multimediale</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Notifiche push</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>Quali novità e offerte %1 può inviarti.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Gestisci</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>Il programma dei servizi di %1 non è installato.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Proponi l'accesso con Google all'avvio di un gioco</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Consenti ad Android di aprire le mie cartelle Documenti e Immagini</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Ha effetto dopo il riavvio.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Dove vengono salvati gli screenshot.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>La traduzione dello schermo</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Impossibile tradurre lo schermo</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Controlla la connessione a Internet e riprova.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Traduzione dello schermo…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>Nessuna traduzione per ora</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Tradotto dal cloud: i testi possono differire da quelli del gioco.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Traduci di nuovo</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Prestazioni</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Schermo</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Grafica</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Impostazioni dei giochi</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Dispositivi</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferenze</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefono</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Scorciatoie</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>Dati utente</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avanzate</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Scorciatoie</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Nascondi o mostra il player</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Apri le impostazioni</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Schermo intero</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>App recenti</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Ruota</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Scuoti</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>Alza il volume</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Abbassa il volume</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Disattiva o riattiva l'audio</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Screenshot</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Registra lo schermo</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Registra un momento</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Apri la cartella multimediale</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>Installa un APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Apri l'editor dei controlli</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Attiva o disattiva i controlli di gioco</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Mostra o nascondi i controlli sullo schermo</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Blocca o sblocca il cursore del mouse</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Apri il registratore di macro</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Metti in pausa o riproduci le macro</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Apri le operazioni di sincronizzazione</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Avvia o interrompi le operazioni di sincronizzazione</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Apri il gestore delle istanze</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Imposta la posizione</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Traduci lo schermo</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Attiva o disattiva la modalità eco</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Attiva o disattiva la modalità aereo</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Libera memoria</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Tasto centrale</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Tasto del mouse 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Tasto del mouse 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Questa scorciatoia è già usata per un'altra azione</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Premi i tasti</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Scorciatoie predefinite</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Ripristina predefiniti</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>Visualizzalo da qui.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Controlli di gioco attivati</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Controlli di gioco disattivati</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>Scegli un file APK</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>App Android (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Schermo intero</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Sblocca il cursore del mouse</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Blocca il cursore del mouse</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Editor dei controlli</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>Installa APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Screenshot</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Gestore multimediale</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Ruota</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Scuoti</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Modalità aereo: attivata</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Modalità aereo: disattivata</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Modalità eco: attivata</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Modalità eco: disattivata</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Libera memoria</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Gioca a schermo intero da qui.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Controlli di gioco</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: in diretta</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Vai in diretta</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Registratore di macro</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operazioni di sincronizzazione</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Chat dell'assistente</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientamento del gioco</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>Dove salvare gli screenshot?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>Gli screenshot vengono salvati in %1. Mantieni questa cartella o scegline un'altra.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Usa quella attuale</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Scegli cartella</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>Impossibile salvare gli screenshot in questa cartella. Scegline un'altra.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Scegli la cartella degli screenshot</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>Crea GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>Crea la tua GameRoom</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>Gli spettatori vedono questo nome nella chat.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Il tuo nome</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Vai in diretta</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Trasmetti il tuo gioco in diretta</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Apri una GameRoom per il gioco a cui stai giocando. Gli spettatori si uniscono tramite un link, guardano la tua partita, chattano con te e possono persino premere dei tasti nel tuo gioco.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>Vai in diretta</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>Questo gioco non può ancora essere trasmesso</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>La diretta è disponibile solo per alcuni giochi. Avviane uno per aprire una GameRoom.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>Vedi i giochi supportati</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>Condividi la tua GameRoom</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>La tua GameRoom è in diretta</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Condotto da %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Condividi questo link con i tuoi spettatori:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Chiudere Tarvix?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>Le app in esecuzione si chiudono e i progressi non salvati potrebbero andare persi.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Guida</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Riduci a icona</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Ripristina</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Ingrandisci</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Mantieni in primo piano</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Mini player</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Raccolta di una segnalazione del problema…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Segnala un problema</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Registrazione in pausa</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Registrazione in corso</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Ciclo %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Riprendi</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Interrompi</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Sincronizzata con un'altra istanza</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Sincronizzazione in pausa</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Sincronizzazione in corso</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Riprendi la sincronizzazione</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Metti in pausa la sincronizzazione</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Interrompi sincronizzazione</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>Com'era %1?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>Un minuto del tuo tempo ci aiuta a farlo funzionare meglio.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Invia feedback</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Non ora</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Avviso sulle prestazioni</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Gioca e vinci</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>Dati utente</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Spazio su disco</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Libera spazio su disco</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Compatta il disco dell'istanza; l'istanza si riavvia.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>La compattazione del disco non è ancora disponibile in questa versione.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Libera spazio</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Backup e ripristino</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Salva le app e i dati dell'istanza in un file o li ripristina.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>Backup e ripristino non sono ancora disponibili in questa versione.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Esegui backup</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>Spazio su disco insufficiente</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>Il controllo del formato del disco richiede %1 GB liberi su %2. Libera spazio e riprova.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Controllo del formato del disco</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>I dischi delle tue istanze passano al formato attuale, che richiede circa %1 GB su %2. Le istanze si chiudono durante l'operazione.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Avvia</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Più tardi</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Porta i dischi delle istanze al formato attuale: richiede %1 GB liberi su %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Controlla formato</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Ripristina</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>Riattiva audio</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Disattiva audio</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Disattiva l'audio di tutte le istanze</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>Nuova cartella</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>Ops! Sembra che %1 abbia avuto un problema e non sia riuscito ad avviarsi. Consulta il nostro articolo di supporto per suggerimenti sulla risoluzione dei problemi. Se il problema persiste, il nostro team di supporto è qui per aiutarti.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>Visualizza l'articolo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Avvio non riuscito</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>Per usare %1, disattiva prima Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Consulta le FAQ</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Errore: virtualizzazione disattivata</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>La virtualizzazione assistita dall'hardware è disattivata sul tuo sistema. %1 ne ha bisogno per funzionare correttamente, perciò ti consigliamo di attivarla. Se non riesci ad attivarla, prova a scaricare %1 a 32 bit.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Attiva la virtualizzazione hardware</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Consigliato</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>Scarica %1 - 32 bit</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Potrebbe avere problemi di prestazioni</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Impostazioni di sistema incompatibili</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>Attiva la virtualizzazione per iniziare a usare %1 Loft Player.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Ulteriori informazioni</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Impostazioni di Windows incompatibili</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>Per avviare %1 puoi modificare le impostazioni di Windows oppure installare una nuova versione di %1. Le nostre FAQ spiegano le opzioni in dettaglio.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Leggi le FAQ</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>Impossibile avviare %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>Libera spazio su disco per continuare a usare %1.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>Visualizza l'articolo</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>Esci da %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>È necessaria una piccola riparazione prima dell'avvio.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Ripara ora</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Arresto imprevisto. Invia una segnalazione del problema.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Segnala un problema</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Spazio su disco insufficiente</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>Il tuo PC ha esaurito lo spazio su disco. Libera un po' di spazio per continuare a usare %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Memoria insufficiente</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> Il tuo PC ha poca RAM. Chiudi alcune applicazioni per continuare a usare %1.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Scopri di più</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>Impossibile apportare le modifiche</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 non è riuscito a completare le modifiche necessarie per l'avvio. Libera un po' di spazio su disco, chiudi le altre istanze e riprova.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 sta apportando alcune modifiche</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Modifiche necessarie per l'avvio</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>%1 deve apportare alcune modifiche per avviarsi perché alcuni file di Windows sono stati aggiornati di recente. La correzione potrebbe richiedere qualche minuto.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>Lo spazio su disco del tuo PC sta per esaurirsi. Libera un po' di spazio per continuare a usare %1.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>Il tuo PC ha esaurito lo spazio su disco. Libera spazio su disco per continuare a usare %1.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Scegli file</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Scegli file</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Scegli una cartella</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Lo screenshot è stato salvato.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>Impossibile installare l'APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>Questo APK non è compatibile con la versione di %1 che stai usando. L'articolo qui sotto offre una soluzione.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>Impossibile leggere il file di configurazione.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>Impossibile avviare %1</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>Attendi il termine della pulizia del disco prima di avviare %1.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 non può avviarsi</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>Attendi il termine del controllo del formato del disco prima di avviare %1.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>Impossibile avviare %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>Attendi il termine del backup e del ripristino prima di avviare %1.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Si è verificato un errore imprevisto (codice di errore: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>Errore durante l'avvio di %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Alcune configurazioni di Windows interferiscono con %1. Per risolvere, consulta la nostra guida dettagliata.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Leggi l'articolo</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Impossibile inizializzare la grafica.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>Impossibile avviare %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1 non può avviarsi a causa di problemi grafici. Fai clic su "Visualizza l'articolo" per le possibili soluzioni.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>Il tuo PC ha esaurito lo spazio su disco. Libera un po' di spazio per installare l'APK.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Riavvio necessario</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>Ti consigliamo di riavviare %1 perché la modalità aereo è attiva da molto tempo.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Riavvia</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Non mostrare più</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>Lo screenshot non è stato acquisito: Android non ha risposto.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android non ha completato l'installazione di %1.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android non ha completato l'importazione dei file.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>È in elaborazione un momento, impossibile salvarne uno nuovo</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>Elaborazione del momento</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Il tuo video è stato salvato.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Sono necessari file aggiuntivi</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>Questo gioco richiede un'altra versione di Android. Scegli come scaricarlo.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Accedi al tuo account Tarvix</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Accedi</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Controlla il browser</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Completa l'accesso dal browser web</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>Non vedi la scheda del browser? Riprova</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Attiva la modalità Momenti</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Accesso riuscito</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>Ora puoi usare la modalità Momenti e registrare le tue partite migliori</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>Accesso eseguito correttamente.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Utente Lumio</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Accesso eseguito con Lumio</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Conferma disconnessione</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>Non potrai accedere ai momenti salvati nel cloud. Vuoi davvero uscire?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Gioca ora</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Il tuo momento è stato salvato.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Caricamento del video non riuscito: il video supera la durata massima di %1 minuti.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>Caricamento sul tuo account Lumio: %1</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>Momento</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Registrazione</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>Si è verificato un errore durante il caricamento del file. Riprova</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Caricamento dei momenti non riuscito</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>Caricamento completato sul tuo account Lumio: %1</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Momenti</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Impossibile eseguire più macro</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>È possibile riprodurre una sola macro alla volta</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Più fortuna la prossima volta</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>Avrai molte altre occasioni per guadagnare pebCoin su Tarvix!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>Congratulazioni!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Le tue vincite sono state accreditate sul tuo account.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>Hai vinto</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Riscatta la ricompensa</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Accesso effettuato</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Aggiungi una carta regalo</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Inserisci il codice della carta regalo</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>L'importo verrà aggiunto al tuo saldo pebCoin</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Aggiungi all'account</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Attendi</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Accedi per riscattare</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Guadagna</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>Ti presentiamo pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>La valuta per il gaming che stavi aspettando.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>Scopri di più</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5% di cashback</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Guadagna mentre giochi</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>Vinci fino a %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>al tuo primo accesso.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Accedi/Registrati</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>Il mio account</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Aggiungi carta regalo</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>Che cos'è pebCoin?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>Come si usa</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>Nessuna offerta disponibile</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>Torna presto per scoprire altri modi per guadagnare pebCoin!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Registrazione dello schermo</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>L'importo della carta regalo è stato aggiunto al tuo saldo pebCoin.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Riscatta un altro codice</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Registrazione video</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Interrompi la registrazione dello schermo</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Si è verificato un problema. Riprova.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>Questo codice della carta regalo non è valido o è scaduto.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Errore!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>Questa funzione richiede impostazioni diverse. Consulta l'articolo per risolvere il problema.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>Impossibile avviare la registrazione</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>Non è stato possibile salvare il momento</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>La tua GameRoom è terminata</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Apri prima un gioco: ogni gioco mantiene il proprio orientamento.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientamento del gioco</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Scegli come viene mostrato questo gioco sullo schermo.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Orizzontale</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Verticale</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>Il gioco si chiude e riparte in verticale.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>Il gioco si chiude e riparte in orizzontale.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>Riavviare il gioco?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Salva e riavvia</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Mese precedente</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Mese successivo</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>Schermo</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (verticale)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (personalizzata)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Risoluzione</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Risoluzione dello schermo</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Dimensioni dello schermo di Android in pixel. Ha effetto dopo il riavvio.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Aggiungi una risoluzione personalizzata</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Densità di pixel</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Densità di pixel (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Valori più alti ingrandiscono testo e icone dello schermo di Android.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Player</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Scala dell'interfaccia</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Dimensioni dei pulsanti e dei testi del player. Ha effetto dopo il riavvio.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>Larghezza e altezza devono essere comprese tra %1 e %2 pixel.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 è già nell'elenco.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Salvata per tutte le istanze; sceglila qui sopra.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Larghezza</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Altezza</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Cursore del mouse</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Usa il cursore del mouse del player sopra i giochi</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Disattivato: il cursore di sistema. Si applica appena salvato.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>Grafica</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatico</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>Motore grafico</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Modalità del motore grafico</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>Prestazioni va bene per la maggior parte dei giochi; Compatibilità aiuta quando un gioco viene visualizzato male.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Prestazioni</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Compatibilità</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Renderer grafico</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Ha effetto dopo il riavvio.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>Texture ASTC</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>Come vengono decodificate le texture compresse dei giochi.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Decodifica software</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Decodifica hardware</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Player</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Renderer dell'interfaccia</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>Come il player disegna la propria finestra. Ha effetto dopo il riavvio.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Preferisci la GPU dedicata</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Usa la scheda grafica dedicata quando il computer ne ha due.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Scheda grafica</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>Non indicato dal renderer</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Caricamento</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Riavvio</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>Prestazioni</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 core</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 core</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>Processore e memoria</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>Allocazione della CPU</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Core del processore che l'istanza può usare. Ha effetto dopo il riavvio.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Allocazione della memoria</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Memoria assegnata all'istanza. Ha effetto dopo il riavvio.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Frequenza dei fotogrammi</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Numero massimo di fotogrammi al secondo disegnati dall'istanza.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Attiva le frequenze di fotogrammi elevate</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Consente ai giochi di chiedere più di 60 fotogrammi al secondo.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>Attiva VSync</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Evita lo screen tearing; può aggiungere un leggero ritardo di input.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Mostra gli FPS durante il gioco</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>Il contatore dei fotogrammi non viene ancora mostrato su questa piattaforma.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>Predefinito</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Modifiche salvate. Riavvia %1 per applicarle.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Modifiche salvate</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Annulla modifiche</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Salva le modifiche</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>Consigliato: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Premi F11 per uscire dallo schermo intero</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Cursore del mouse bloccato. Premi Ctrl + Maiusc + F8 per sbloccarlo</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Cursore del mouse sbloccato</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Gamepad rilevato. I suoi controlli sono pronti all'uso</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>Le cartelle non possono essere importate. Trascina invece i file</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Rilevate più fotocamere</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Scegli la fotocamera usata dalle app in Impostazioni &gt; Dispositivo.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Apri le impostazioni</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Più tardi</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 non è disponibile in questa versione</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>Il registratore di macro</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>Il gestore multimediale</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>La sincronizzazione delle istanze</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>La traduzione dello schermo</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Impossibile tradurre lo schermo</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Il computer funziona a batteria. Collega il caricabatterie per ottenere le migliori prestazioni</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Memoria ridotta: %1 MB liberati</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Modalità aereo: attivata</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Modalità aereo: disattivata</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>Scopri di più</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Controlli di gioco aggiornati</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>I controlli di gioco predefiniti sono stati aggiornati. Se hai creato controlli personalizzati, non verranno modificati.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>Nessun programma trovato per aprire %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>Questa pagina si trova nel cloud del prodotto e non è configurato alcun indirizzo cloud.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Premi {%1} per guardarti intorno con il mouse.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Gli effetti di gioco sono stati aggiornati</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Funzionamento a batteria</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>Non mostrare più</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Interrompi prima la registrazione della macro</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>Nessuna operazione eseguita</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Link copiato</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>Terminare la tua GameRoom?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>I tuoi spettatori non vedranno più il tuo gioco e la chat terminerà.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Termina GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Macro esportate correttamente.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Macro unificata correttamente</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 macro importata correttamente.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 macro importate correttamente.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>Informazioni su questi annunci</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Gli annunci mantengono %1 gratuito. Puoi disattivarli in Impostazioni &gt; Preferenze.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>Consentire gli annunci?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Gli annunci mantengono %1 gratuito. Consentili per sostenerlo; puoi cambiare idea in qualsiasi momento in Impostazioni &gt; Preferenze.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Consenti gli annunci</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Non ora</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Scorri verso il basso</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>Problemi di accesso?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>Questo annuncio è mostrato dal gioco.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Verifica degli aggiornamenti degli effetti di gioco…</translation>
        </message>
    </context>
</TS>
