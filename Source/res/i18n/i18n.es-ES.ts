<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>Se ha producido un error inesperado al actualizar los controles.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predeterminado</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Esquemas exportados correctamente</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Esquemas importados correctamente</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>Actualmente no hay esquemas de control disponibles para esta aplicación.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>Se ha actualizado el CFG</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>Retrollamada</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>Punto de mira</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Punto de mira</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Cruz</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Punto</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Cruz y punto</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Círculo</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Imagen propia</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Mostrar punto de mira</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacidad</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Elegir una imagen…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>La imagen es demasiado grande</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Imágenes</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Conservar teclas</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>Cruceta</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Desplazamiento en el borde</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Vista libre</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>Bloquear cursor</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>Cruceta MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>Héroe</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>Habilidad MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>Habilidad MOBA</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Tipo de radio</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Zoom con el ratón</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>Cursor nativo</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>Apuntar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Mirar alrededor</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Disparar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>Girar</translation>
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
            <translation>Editar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>Desplazamiento</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Teclas originales</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Desplazamiento inteligente</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>Estado</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>Deslizar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>Toque</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>Toque repetido</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>Inclinar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>Editor de controles</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Cambios guardados</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Controles restablecidos</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Escribe un nombre</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>Ya existe un esquema con ese nombre</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>Toque</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>Toque repetido</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>Cruceta</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Apuntar</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>Deslizar</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Girar</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Inclinar</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>Vista libre</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Desplazamiento</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Desplazamiento en el borde</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Zoom con el ratón</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>Cruceta MOBA</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>Habilidad MOBA</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Desplazamiento inteligente</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>Script</translation>
        </message>
        <message>
            <source>State</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>Retrollamada</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>Bloquear cursor</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>Cursor nativo</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>Conservar teclas</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Teclas originales</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Esquema</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>Sin esquema</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Teclado</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Mando</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Arrastra un control a la imagen</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Abrir carpeta</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>¿Descargar los controles más recientes de esta aplicación? Se perderán los cambios sin guardar.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Actualizando…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Elige un archivo de controles</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Archivos cfg (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>No se puede importar este archivo: no es un archivo de controles de esta versión.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>Un nombre no puede contener %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>No hay ningún mando conectado</translation>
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
            <translation>Joystick izquierdo</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Joystick derecho</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS arriba</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS abajo</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS izquierda</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS derecha</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS arriba</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS abajo</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS izquierda</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS derecha</translation>
        </message>
        <message>
            <source>Delete key</source>
            <translation>Supr</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesExportWindow</name>
        <message>
            <source>Export schemes</source>
            <translation>Exportar esquemas</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>Guardar los esquemas como</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Archivos cfg (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>Importar esquemas</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>Ya existe un esquema con este nombre. Impórtalo como</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>Este nombre ya está en uso o está vacío</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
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
            <translation>Un comando por línea. Haz clic en la imagen y luego clic derecho en un punto para insertar su posición.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>El script contiene un comando desconocido.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Pegar</translation>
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
            <translation>1 espectador</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>%1 espectadores</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>Activar el sonido de la emisión</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Silenciar la emisión</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>Aún no hay mensajes</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Di algo</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Comentarios</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Finalizar GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>Los momentos necesitan la nube de Lumio, a la que no se puede acceder ahora</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>Exportar macros</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>No hay macros para exportar</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>Exportar las macros a</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>Iniciada</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Detenida</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Finalizada</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Error</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>El nombre no puede estar vacío</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Ya existe una macro con el mismo nombre</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>El nombre de la macro no puede contener los siguientes caracteres</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Este es un nombre de archivo reservado</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Ya existe una carpeta con el mismo nombre</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Importar macros</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>Estas macros ya existen. Reemplázalas o impórtalas con un nombre nuevo.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>Estos archivos no son macros y no se importan:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>Administrador de macros</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Recientes</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>Aquí aparecen las macros que reproduzcas</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>Aún no hay macros. Graba una para repetir tus acciones en el juego.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Eliminar carpeta</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Grabar una macro nueva</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>Nueva carpeta</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Abrir carpeta</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>El nombre no puede estar vacío</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Ya existe una macro con el mismo nombre</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>El nombre de la macro no puede contener los siguientes caracteres</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>Se han importado %1 macros correctamente.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Macros exportadas correctamente.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Este es un nombre de archivo reservado</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>Se ha importado %1 macro correctamente.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Macro unificada correctamente</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Ya existe una carpeta con el mismo nombre</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>El nombre de la carpeta no puede contener los siguientes caracteres</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>Este atajo ya está en uso</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Registros</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Editar macro combinada</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>Aquí aparece la actividad de macros de todas las instancias</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Combinar</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Programar</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Importar macros</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>Archivos JSON (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Leyendo los archivos de macro…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>Ajustes de %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Repetir</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>Un número de veces</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>Durante un tiempo</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>Hasta que se detenga</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Repeticiones</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Minutos</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Intervalo (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Reproducir al iniciar el reproductor</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Reiniciar el reproductor cada (min)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Detener en la pantalla de inicio</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>No mostrar esta ventana al terminar</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Atajo</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Pulsa las teclas</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>Sin atajo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>No puedes crear más subcarpetas</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Programador de macros</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Una vez</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 d</translation>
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
            <translation>Cada %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>Nueva programación</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>No hay programaciones. Añade una para reproducir una macro a una hora fija.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>¿Eliminar esta programación?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Repetir cada</translation>
        </message>
        <message>
            <source>d</source>
            <translation>d</translation>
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
            <translation>Programar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>El nombre no puede estar vacío</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Ya existe una macro con el mismo nombre</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>El nombre de la macro no puede contener los siguientes caracteres</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Este es un nombre de archivo reservado</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Ya existe una carpeta con el mismo nombre</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Editar macro combinada</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Combinar macros</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Añade las macros que se ejecutarán, en orden</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Repeticiones</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Intervalo (s)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Retraso (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Combinar</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Unificar: ¿seguro?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>Unificar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Agrupar</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Dividir</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Operaciones de sincronización</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Tu entrada en esta instancia se repite en las instancias de abajo.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Elige las instancias que repiten tu entrada en esta instancia.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>No hay ninguna otra instancia en ejecución. Inicia una para sincronizarla.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Detener sincronización</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Iniciar sincronización</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>No se han podido buscar actualizaciones.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>La versión %1 está disponible.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 está actualizado.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versión %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, %2 MB de memoria, %3 procesadores</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Actualizaciones</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>La búsqueda de actualizaciones aún no está disponible en esta versión.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Imagen desconocida</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>Buscar actualizaciones necesita la nube del producto y no hay ninguna dirección de nube configurada.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Anuncio</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Jugar ahora</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Avanzado</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>No se ha podido cambiar el ajuste en Android.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Guarda los cambios y reinicia para terminar.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>No se ha podido cambiar la ABI</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Puente de depuración de Android</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Puente de depuración de Android (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>Permite que las herramientas de desarrollo se conecten a Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Memoria</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Compartir páginas de memoria idénticas</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Recuperar la memoria que Android no usa</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Intercambiar memoria con el disco</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Arquitecturas de aplicaciones compatibles</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>No informado para esta instancia</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Cambios guardados</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Depuración de entrada</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Mostrar toques</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android marca cada toque en su pantalla.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>Ubicación del puntero</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android muestra la posición y el recorrido de cada toque.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>Descargar automáticamente con %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Descarga %1 para una mejor experiencia</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Descargar manualmente desde nuestra página oficial</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>Dispositivos</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Altavoz</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>La elección de dispositivo aún no está disponible en esta versión.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Micrófono</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Reproducir un sonido con cada toque</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Cámara</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>Este dispositivo no es compatible</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Predeterminado del sistema</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Advertencia de rendimiento</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>Actualmente, %1 solo puede usar 1 núcleo de CPU de tu PC. Lee las preguntas frecuentes, donde se explica cómo solucionarlo.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>Leer las preguntas frecuentes</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>No se ha podido iniciar el administrador de instancias</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord no se está ejecutando en este equipo: el juego al que juegas no se puede mostrar allí</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>No se pudo iniciar la herramienta de copia de seguridad</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Iniciando Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>No se puede abrir el navegador</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>Nueva pestaña</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Cerrar pestaña</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Adelante</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Volver a cargar</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>No hay ninguna pestaña abierta</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Cerrar el navegador</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Descargando %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 descargado</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>No se ha descargado %1: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Abrir carpeta</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>No se puede abrir la ventana del chat</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>Sin conexión a Internet</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Comprueba tu conexión a Internet</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Reintentar</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Reparación completada</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Ya puedes iniciar Tarvix.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Algo ha salido mal</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Ponte en contacto con %1 para obtener más ayuda.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Reparación menor en curso</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>Solo unos instantes más, terminará enseguida.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Perfil del dispositivo</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Modelo de teléfono</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>No se ha podido obtener la lista de modelos de teléfono.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>El teléfono que ven Android y las aplicaciones.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Red móvil</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>Fabricante personalizado</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>Marca personalizada</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>Modelo personalizado</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Acceso root</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Activar el acceso root</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Permite que las aplicaciones se ejecuten con permisos de administrador en Android.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>El acceso root no se ofrece en esta edición.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>Predeterminado del sistema</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Modo ecológico</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Reduce la velocidad de fotogramas del juego para ahorrar energía y tiempo de procesador.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Velocidad de fotogramas</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Sonido del juego</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>Cerrar %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>¿Quieres probar estos juegos populares antes de irte?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>Abrir siempre esta aplicación en pantalla completa</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Controles del juego</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Esquema de control</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>Esta aplicación no tiene controles de juego.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Asignación de teclas</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Mostrar controles en pantalla</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacidad</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Mostrar controles del mando</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Sensibilidad del ratón</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Ajustes de juegos</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Pantalla completa</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Abrir todas las aplicaciones en pantalla completa</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Abrir en pantalla completa, aplicación por aplicación</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>Un interruptor para cada juego instalado.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>La lista de juegos instalados aún no está disponible en esta versión.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Tecla Esc</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc sale de la pantalla completa</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc libera el cursor del ratón bloqueado</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>Mando</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>Detectar mandos</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>Los mandos controlan los juegos mediante sus asignaciones de teclas.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Avisarme cuando se conecte un mando</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Vibración</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Transmite la vibración del juego al mando.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Compatibilidad nativa con mandos</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Cede el mando a los juegos que lo admiten por sí mismos.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automático</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Ventana emergente de Fle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Instalar desde Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Se te redirigirá a Google Play. Inicia sesión con la cuenta de Google que quieras para descargar</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Algo ha salido mal</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>Ha habido un problema al conectarse a la red. Inténtalo de nuevo más tarde.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>Gestor multimedia</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>Subiendo el momento a tu cuenta de Lumio</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Subiendo la grabación a tu cuenta de Lumio</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>El nombre del vídeo no puede estar vacío</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>El nombre del vídeo no puede contener estos caracteres:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>El nombre del vídeo no puede ser un nombre de archivo reservado</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>Ya existe un vídeo con el mismo nombre</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>No se ha podido cambiar el nombre del archivo de vídeo</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>%1 momentos capturados</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 grabaciones</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Capturas de pantalla</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Abrir carpeta en la nube</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Momentos</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Grabaciones</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>Aún no hay momentos</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>Aún no hay grabaciones</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Cargar más</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>Las capturas de pantalla se guardan en la galería de Android y en una carpeta de este ordenador.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Abrir en Android</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Abrir carpeta</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Reintentar la subida</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>Abrir en la nube</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>Subir a la nube</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Abrir archivo local</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Preferencias</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Idioma del reproductor y de Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Idioma del sistema</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Notificaciones</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Mostrar las notificaciones de Android en el escritorio</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Ocultar las notificaciones tras unos segundos</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Ventana</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Mantener el reproductor por encima de otras ventanas</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Mostrar la barra lateral</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Crear accesos directos en el escritorio para los juegos instalados</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Mostrar en Discord el juego al que juego</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Permitir anuncios</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Los anuncios mantienen %1 gratis.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Carpeta multimedia</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Imágenes/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Cambiar</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Elegir la carpeta multimedia</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Notificaciones push</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>Qué noticias y ofertas puede enviarte %1.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Gestionar</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>El programa de servicios de %1 no está instalado.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Ofrecer el inicio de sesión de Google al iniciar un juego</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Permitir que Android abra mis carpetas Documentos e Imágenes</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Se aplica tras reiniciar.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Dónde se guardan las capturas.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>La traducción de pantalla</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>No se ha podido traducir la pantalla</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Comprueba tu conexión a Internet e inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Traduciendo la pantalla…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>Aún no hay traducción</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Traducido en la nube: los textos pueden diferir de los del juego.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Traducir de nuevo</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Rendimiento</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Gráficos</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Ajustes de juegos</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Dispositivos</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Mando</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferencias</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Atajos</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>Datos de usuario</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avanzado</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Atajos</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Ocultar o mostrar el reproductor</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Abrir los ajustes</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Pantalla completa</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Aplicaciones recientes</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Girar</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Agitar</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>Subir el volumen</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Bajar el volumen</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Silenciar o activar el sonido</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Captura de pantalla</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Grabar la pantalla</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Grabar un momento</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Abrir la carpeta multimedia</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>Instalar un APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Abrir el editor de controles</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Activar o desactivar los controles del juego</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Mostrar u ocultar los controles en pantalla</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Bloquear o liberar el cursor del ratón</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Abrir la grabadora de macros</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Pausar o reproducir macros</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Abrir las operaciones de sincronización</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Iniciar o detener las operaciones de sincronización</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Abrir el gestor de instancias</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Establecer la ubicación</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Traducir la pantalla</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Activar o desactivar el modo ecológico</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Activar o desactivar el modo avión</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Liberar memoria</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Botón central</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Botón del ratón 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Botón del ratón 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Este atajo ya se usa para otra acción</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Pulsa las teclas</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Atajos predeterminados</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Restaurar valores predeterminados</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>Míralo desde aquí.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Controles del juego activados</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Controles del juego desactivados</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>Elige un archivo APK</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Aplicaciones Android (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volumen</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Pantalla completa</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Desbloquear el cursor del ratón</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Bloquear el cursor del ratón</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Editor de controles</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>Instalar APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Captura de pantalla</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Gestor multimedia</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Girar</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Agitar</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Modo avión: activado</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Modo avión: desactivado</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Modo ecológico: activado</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Modo ecológico: desactivado</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Liberar memoria</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Juega en pantalla completa desde aquí.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Controles del juego</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: en directo</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Emitir en directo</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Grabadora de macros</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operaciones de sincronización</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Chat del asistente</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientación del juego</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>¿Dónde se guardan las capturas de pantalla?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>Las capturas de pantalla se guardan en %1. Mantén esta carpeta o elige otra.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Usar la actual</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Elegir carpeta</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>No se pueden guardar capturas de pantalla en esta carpeta. Elige otra.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Elegir la carpeta de capturas de pantalla</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>Crear GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>Crea tu GameRoom</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>Los espectadores verán este nombre en el chat.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Tu nombre</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Emitir en directo</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Emite tu partida en directo</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Abre una GameRoom para el juego al que estás jugando. Los espectadores se unen con un enlace, ven tu partida, chatean contigo e incluso pueden pulsar teclas en tu juego.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>Emitir en directo</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>Este juego aún no se puede emitir</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>La emisión en directo solo está disponible en algunos juegos. Inicia uno de ellos para abrir una GameRoom.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>Ver juegos compatibles</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>Comparte tu GameRoom</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>Tu GameRoom está en directo</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Presentado por %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Comparte este enlace con tus espectadores:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>¿Cerrar Tarvix?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>Las aplicaciones en ejecución se detendrán y podría perderse el progreso no guardado.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Maximizar</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Mantener encima</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Minirreproductor</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Recopilando un informe del problema…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Informar de un problema</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Grabación en pausa</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Grabando</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Repetición %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Reanudar</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Sincronizada con otra instancia</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Sincronización en pausa</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Sincronizando</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Reanudar sincronización</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Pausar sincronización</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Detener sincronización</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>¿Qué tal %1?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>Un minuto de tu tiempo nos ayuda a que funcione mejor.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Enviar comentarios</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Ahora no</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Advertencia de rendimiento</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Juega y gana</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>Datos de usuario</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Espacio en disco</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Liberar espacio en disco</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Compacta el disco de la instancia; la instancia se reinicia.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>La compactación del disco aún no está disponible en esta versión.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Liberar espacio</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Copia de seguridad</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Copia de seguridad y restauración</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Guarda las aplicaciones y los datos de la instancia en un archivo o los recupera.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>La copia de seguridad y la restauración aún no están disponibles en esta versión.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Hacer copia de seguridad</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>No hay suficiente espacio en disco</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>La comprobación del formato del disco necesita %1 GB libres en %2. Libera espacio e inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Comprobación del formato del disco</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>Los discos de tus instancias pasan al formato actual, lo que necesita unos %1 GB en %2. Las instancias se cierran mientras tanto.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Más tarde</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Pasa los discos de las instancias al formato actual: necesita %1 GB libres en %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Comprobar formato</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>Activar sonido</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Silenciar</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Silenciar todas las instancias</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>Nueva carpeta</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>¡Vaya! Parece que %1 ha tenido un problema y no ha podido iniciarse. Consulta nuestro artículo de ayuda para ver consejos de solución de problemas. Si el problema continúa, nuestro equipo de soporte está aquí para ayudarte.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>Ver artículo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>No se ha podido iniciar</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>Para usar %1, desactiva primero Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Consultar las preguntas frecuentes</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Error: virtualización desactivada</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>La virtualización asistida por hardware está desactivada en tu sistema. %1 la necesita para funcionar correctamente, así que te recomendamos activarla. Si no puedes activarla, prueba a descargar %1 de 32 bits.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Activar la virtualización por hardware</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recomendado</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>Descargar %1 de 32 bits</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Puede tener problemas de rendimiento</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Configuración del sistema incompatible</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>Activa la virtualización para empezar a usar %1 Loft Player.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Más información</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Configuración de Windows incompatible</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>Para iniciar %1, puedes cambiar la configuración de Windows o instalar una nueva versión de %1. Tenemos unas preguntas frecuentes que explican las opciones en detalle.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Revisar las preguntas frecuentes</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>No se puede iniciar %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>Libera espacio en disco para seguir usando %1.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>Ver artículo</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>Salir de %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>Necesita una pequeña reparación antes de poder iniciarse.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Reparar ahora</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Cierre inesperado. Envía un informe del problema.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Informar de un problema</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Poco espacio en disco</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>Tu PC se ha quedado sin espacio en disco. Libera algo de espacio para seguir usando %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Poca memoria</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> Tu PC tiene poca RAM. Cierra algunas aplicaciones para seguir usando %1.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Más información</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>No se han podido realizar los cambios</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 no ha podido terminar los cambios que necesita para iniciarse. Libera algo de espacio en disco, cierra las demás instancias y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 está realizando algunos cambios</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Cambios necesarios para iniciar</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>%1 necesita hacer algunos cambios para iniciarse porque algunos archivos de Windows se han actualizado hace poco. Solucionarlo puede tardar unos minutos.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>Tu PC se está quedando sin espacio en disco. Libera algo de espacio para seguir usando %1.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>Tu PC se ha quedado sin espacio en disco. Libera espacio en disco para seguir usando %1.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Elegir archivo(s)</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Elegir archivo</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Elegir una carpeta</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Se ha guardado la captura de pantalla.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>No se puede instalar el APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>Este APK no es compatible con la versión de %1 que usas actualmente. El artículo siguiente ofrece una solución.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>No se ha podido leer el archivo de configuración.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>No se ha podido iniciar %1</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>Espera a que termine la limpieza del disco antes de iniciar %1.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 no puede iniciarse</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>Espera a que termine la comprobación del formato del disco antes de iniciar %1.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>No se puede iniciar %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>Espera a que termine la copia de seguridad y la restauración antes de iniciar %1.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Se ha producido un error inesperado (código de error: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>Error al iniciar %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Algunas configuraciones de Windows interfieren con %1. Para solucionarlo, consulta nuestra guía detallada.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Leer el artículo</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>No se han podido inicializar los gráficos.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>No se puede iniciar %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1 no puede iniciarse por problemas relacionados con los gráficos. Haz clic en «Ver artículo» para ver posibles soluciones.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>Tu PC se ha quedado sin espacio en disco. Libera algo de espacio para instalar el APK.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Es necesario reiniciar</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>Te recomendamos reiniciar %1 porque has estado en modo avión durante mucho tiempo.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>No volver a mostrar</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>No se tomó la captura de pantalla: Android no respondió.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android no terminó de instalar %1.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android no terminó de importar los archivos.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>Se está procesando un momento, no se puede guardar uno nuevo</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>Procesando momento</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Tu vídeo se ha guardado.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Se necesitan archivos adicionales</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>Este juego requiere otra versión de Android. Elige cómo quieres descargarlo.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Inicia sesión en tu cuenta de Tarvix</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Cerrar sesión</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Revisa tu navegador</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Termina de iniciar sesión en tu navegador web</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>¿No ves la pestaña del navegador? Vuelve a intentarlo</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Activar el modo Momentos</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Has iniciado sesión</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>Ya puedes usar el modo Momentos y grabar tus mejores partidas</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>Has iniciado sesión correctamente.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Usuario de Lumio</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Sesión iniciada con Lumio</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Cerrar sesión</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Confirmar cierre de sesión</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>No podrás acceder a tus momentos guardados en la nube. ¿Seguro que quieres cerrar sesión?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Jugar ahora</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Tu momento se ha guardado.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Error al subir el vídeo: el vídeo supera la duración máxima de %1 minutos.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>Subiendo a tu cuenta de Lumio: %1</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>Momento</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Grabación</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>Se ha producido un error al subir el archivo. Inténtalo de nuevo</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Error al subir los momentos</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>Se ha subido a tu cuenta de Lumio: %1</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Momentos</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>No se pueden ejecutar varias macros</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Solo se puede reproducir una macro a la vez</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Más suerte la próxima vez</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>¡Tendrás muchas más oportunidades de ganar pebCoin en Tarvix!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>¡Enhorabuena!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Tus premios se han abonado en tu cuenta.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>Has ganado</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Reclamar recompensa</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Sesión iniciada correctamente</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Añadir una tarjeta regalo</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Introduce el código de la tarjeta regalo</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>El importe se añadirá a tu saldo de pebCoin</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Añadir a la cuenta</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Espera, por favor</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Inicia sesión para reclamar</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Ganar</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>Te presentamos pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>La moneda para juegos que estabas esperando.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>Más información</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5 % de reembolso</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Gana mientras juegas</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>Gana hasta %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>al iniciar sesión por primera vez.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Iniciar sesión/Registrarse</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>Mi cuenta</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Añadir tarjeta regalo</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>¿Qué es pebCoin?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>Cómo usarlo</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>No hay ofertas disponibles</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>¡Vuelve pronto para descubrir más formas de ganar pebCoin!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Grabación de pantalla</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>El importe de tu tarjeta regalo se ha añadido a tu saldo de pebCoin.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Canjear otro código</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Grabación de vídeo</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Detener la grabación de pantalla</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Se ha producido un error. Inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>Este código de tarjeta regalo no es válido o ha caducado.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>¡Error!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>Esta función requiere otra configuración. Consulta el artículo para solucionar el problema.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>No se pudo iniciar la grabación</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>No se pudo guardar el momento</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>Tu GameRoom ha terminado</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Abre primero un juego: cada juego conserva su propia orientación.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientación del juego</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Elige cómo se muestra este juego en la pantalla.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>El juego se cierra y vuelve a empezar en vertical.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>El juego se cierra y vuelve a empezar en horizontal.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>¿Reiniciar el juego?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Guardar y reiniciar</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Mes anterior</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Mes siguiente</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (vertical)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (personalizada)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolución</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Resolución de pantalla</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Tamaño de la pantalla de Android en píxeles. Se aplica tras reiniciar.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Añadir una resolución personalizada</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Densidad de píxeles</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Densidad de píxeles (PPP)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Los valores más altos agrandan el texto y los iconos de la pantalla de Android.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Reproductor</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Escala de la interfaz</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Tamaño de los botones y textos del reproductor. Se aplica tras reiniciar.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>El ancho y el alto deben estar entre %1 y %2 píxeles.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 ya está en la lista.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Se guarda para todas las instancias; elígela arriba.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Cursor del ratón</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Usar el cursor del ratón propio del reproductor sobre los juegos</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Desactivado: el cursor del sistema. Se aplica en cuanto se guarda.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>Gráficos</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>Motor gráfico</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Modo del motor gráfico</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>Rendimiento sirve para la mayoría de los juegos; Compatibilidad ayuda cuando un juego se dibuja mal.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Rendimiento</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Compatibilidad</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Renderizador gráfico</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Se aplica tras reiniciar.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>Texturas ASTC</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>Cómo se decodifican las texturas comprimidas de los juegos.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Decodificación por software</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Decodificación por hardware</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Reproductor</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Renderizador de la interfaz</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>Cómo dibuja el reproductor su propia ventana. Se aplica tras reiniciar.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Preferir la GPU dedicada</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Usa la tarjeta gráfica dedicada si el equipo tiene dos.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Tarjeta gráfica</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>No lo indica el renderizador</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Cargando</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Reiniciando</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>Rendimiento</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 núcleo</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 núcleos</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>Procesador y memoria</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>Asignación de CPU</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Núcleos del procesador que puede usar la instancia. Se aplica tras reiniciar.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Asignación de memoria</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Memoria asignada a la instancia. Se aplica tras reiniciar.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Velocidad de fotogramas</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Fotogramas por segundo que dibuja la instancia como máximo.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Activar velocidades de fotogramas altas</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Permite que los juegos pidan más de 60 fotogramas por segundo.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>Activar VSync</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Evita el tearing de pantalla; puede añadir un poco de retraso de entrada.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Mostrar los FPS durante el juego</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>El contador de fotogramas aún no se muestra en esta plataforma.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>Predeterminado</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Cambios guardados. Reinicia %1 para aplicarlos.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Cambios guardados</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Guardar cambios</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>Recomendado: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Pulsa F11 para salir de la pantalla completa</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Cursor del ratón bloqueado. Pulsa Ctrl + Mayús + F8 para desbloquearlo</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Cursor del ratón desbloqueado</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Mando detectado. Sus controles están listos para usarse</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>No se pueden importar carpetas. Suelta los archivos en su lugar</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Se han detectado varias cámaras</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Elige la cámara que usan las aplicaciones en Ajustes &gt; Dispositivo.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Abrir los ajustes</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Más tarde</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 no está disponible en esta versión</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>La grabadora de macros</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>El gestor multimedia</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>La sincronización de instancias</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>La traducción de pantalla</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>No se ha podido traducir la pantalla</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Tu equipo funciona con batería. Conecta el cargador para obtener el mejor rendimiento</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Memoria liberada: %1 MB</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Modo avión: activado</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Modo avión: desactivado</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>Más información</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Controles del juego actualizados</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>Se han actualizado los controles predeterminados del juego. Si has creado tus propios controles, no se verán afectados.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>No se encontró ningún programa para abrir %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>Esta página está en la nube del producto y no hay ninguna dirección de nube configurada.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Pulsa {%1} para mirar alrededor con el ratón.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Se actualizaron los efectos del juego</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Funcionando con batería</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>No volver a mostrar</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Detén primero la grabación de la macro</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>No se ha realizado ninguna operación</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Enlace copiado</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>¿Finalizar tu GameRoom?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>Tus espectadores dejarán de ver tu partida y el chat terminará.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Finalizar GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Macros exportadas correctamente.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Macro unificada correctamente</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>Se ha importado %1 macro correctamente.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>Se han importado %1 macros correctamente.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>Acerca de estos anuncios</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Los anuncios mantienen %1 gratis. Puedes desactivarlos en Ajustes &gt; Preferencias.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>¿Permitir anuncios?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Los anuncios mantienen %1 gratis. Permítelos para apoyarlo; puedes cambiarlo en cualquier momento en Ajustes &gt; Preferencias.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Permitir anuncios</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Ahora no</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Desplazar hacia abajo</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>¿Problemas para iniciar sesión?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>Este anuncio lo muestra el juego.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Buscando actualizaciones de efectos de juego…</translation>
        </message>
    </context>
</TS>
