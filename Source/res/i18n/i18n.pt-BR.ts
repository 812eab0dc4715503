<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>Ocorreu um erro inesperado ao atualizar os controles.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Padrão</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Esquemas exportados com sucesso</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Esquemas importados com sucesso</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>No momento, não há esquemas de controle disponíveis para este app.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>O CFG foi atualizado</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>Retorno de chamada</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>Retícula</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Retícula</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Cruz</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Ponto</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Cruz e ponto</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Círculo</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Imagem própria</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Mostrar retícula</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacidade</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Escolher uma imagem…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>Imagem grande demais</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Imagens</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Reter teclas</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>Direcional</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Rolagem pelas bordas</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Visão livre</translation>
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
            <translation>Direcional MOBA</translation>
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
            <translation>Herói</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>Habilidade MOBA</translation>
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
            <translation>Habilidade MOBA</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Tipo de raio</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Zoom com o mouse</translation>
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
            <translation>Mirar</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Olhar ao redor</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Atirar</translation>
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
            <translation>Rolagem</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Teclas originais</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Rolagem inteligente</translation>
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
            <translation>Alterações salvas</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Controles redefinidos</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Digite um nome</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>Já existe um esquema com esse nome</translation>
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
            <translation>Direcional</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Mirar</translation>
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
            <translation>Visão livre</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Rolagem</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Rolagem pelas bordas</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Zoom com o mouse</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>Direcional MOBA</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>Habilidade MOBA</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Rolagem inteligente</translation>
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
            <translation>Retorno de chamada</translation>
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
            <translation>Reter teclas</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Teclas originais</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Esquema</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>Nenhum esquema</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Teclado</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Controle</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Arraste um controle para a imagem</translation>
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
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Abrir pasta</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Redefinir</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>Baixar os controles mais recentes deste app? As alterações não salvas serão perdidas.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Atualizando…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Escolha um arquivo de controles</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Arquivos cfg (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>Não é possível importar este arquivo: ele não é um arquivo de controles desta versão.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>Um nome não pode conter %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>Nenhum controle conectado</translation>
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
            <translation>Analógico esquerdo</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Analógico direito</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS para cima</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS para baixo</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS para a esquerda</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS para a direita</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS para cima</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS para baixo</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS para a esquerda</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS para a direita</translation>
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
            <translation>Salvar os esquemas como</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Arquivos cfg (*.cfg)</translation>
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
            <translation>Já existe um esquema com este nome. Importe-o como</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>Este nome já está em uso ou está vazio</translation>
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
            <translation>Um comando por linha. Clique na imagem e depois clique com o botão direito em um ponto para inserir a posição dele.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>O script tem um comando desconhecido.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Colar</translation>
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
            <translation>Ativar o som da transmissão</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Silenciar transmissão</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>Ainda não há mensagens</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Diga algo</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Encerrar GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>Os momentos precisam da nuvem Lumio, que não pode ser acessada agora</translation>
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
            <translation>Não há macros para exportar</translation>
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
            <translation>Exportar as macros para</translation>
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
            <translation>Parada</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Concluída</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Pausada</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Falhou</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>O nome não pode ficar vazio</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Já existe uma macro com o mesmo nome</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>O nome da macro não pode conter os seguintes caracteres</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Este é um nome de arquivo reservado</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Já existe uma pasta com o mesmo nome</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Importar macros</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>Estas macros já existem. Substitua-as ou importe-as com um novo nome.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>Estes arquivos não são macros e não serão importados:</translation>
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
            <translation>Gerenciador de macros</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Recentes</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Pesquisar</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>As macros que você reproduzir aparecem aqui</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>Ainda não há macros. Grave uma para repetir seus comandos no jogo.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproduzir</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Excluir pasta</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Gravar nova macro</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>Nova pasta</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Abrir pasta</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>O nome não pode ficar vazio</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Já existe uma macro com o mesmo nome</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>O nome da macro não pode conter os seguintes caracteres</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 macros importadas com sucesso.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Macros exportadas com sucesso.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Este é um nome de arquivo reservado</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 macro importada com sucesso.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Macro unificada com sucesso</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Já existe uma pasta com o mesmo nome</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>O nome da pasta não pode conter os seguintes caracteres</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>Este atalho já está em uso</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Registros</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Editar macro mesclada</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>A atividade de macros de todas as instâncias aparece aqui</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Mesclar</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Agendar</translation>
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
            <translation>Arquivos JSON (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Lendo os arquivos de macro…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>Configurações de %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Repetir</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>Um número de vezes</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>Por um tempo</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>Até ser parada</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Repetições</translation>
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
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Reproduzir ao iniciar o player</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Reiniciar o player a cada (min)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Parar na tela inicial</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>Não mostrar esta janela ao concluir</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Atalho</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Pressione as teclas</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>Sem atalho</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>Você não pode criar mais subpastas</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Agendador de macros</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Uma vez</translation>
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
            <translation>A cada %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>Novo agendamento</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>Nenhum agendamento. Adicione um para reproduzir uma macro em um horário definido.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>Excluir este agendamento?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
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
            <translation>Hora</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Repetir a cada</translation>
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
            <translation>Agendar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>O nome não pode ficar vazio</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Já existe uma macro com o mesmo nome</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>O nome da macro não pode conter os seguintes caracteres</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Este é um nome de arquivo reservado</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Já existe uma pasta com o mesmo nome</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Editar macro mesclada</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Mesclar macros</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Adicione as macros a executar, em ordem</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Repetições</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Intervalo (s)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Atraso (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Mesclar</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Unificar: tem certeza?</translation>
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
            <translation>Operações de sincronização</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Sua entrada nesta instância é repetida nas instâncias abaixo.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Escolha as instâncias que repetem sua entrada nesta instância.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>Nenhuma outra instância está em execução. Inicie uma para sincronizá-la.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Parar sincronização</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Iniciar sincronização</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>Sobre</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Não foi possível verificar se há atualizações.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>A versão %1 está disponível.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 está atualizado.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versão %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, %2 MB de memória, %3 processadores</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Atualizações</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>A verificação de atualizações ainda não está disponível nesta versão.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Verificar atualizações</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Imagem desconhecida</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>A verificação de atualizações precisa da nuvem do produto, e nenhum endereço de nuvem está configurado.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Anúncio</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Jogar agora</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Avançado</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Não foi possível alterar a configuração no Android.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Salve as alterações e reinicie para concluir.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>Falha ao alternar a ABI</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Ponte de depuração do Android</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Ponte de depuração do Android (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>Permite que ferramentas de desenvolvimento se conectem ao Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Memória</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Compartilhar páginas de memória idênticas</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Recuperar a memória que o Android não usa</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Trocar memória com o disco</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Arquiteturas de apps compatíveis</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>Não informado para esta instância</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Alterações salvas</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Depuração de entrada</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Mostrar toques</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>O Android marca cada toque na tela.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>Local do ponteiro</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>O Android mostra a posição e o trajeto de cada toque.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>Baixar automaticamente com o %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Baixe o %1 para uma experiência melhor</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Baixar manualmente pela nossa página oficial</translation>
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
            <translation>Áudio</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Alto-falante</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>A escolha de dispositivo ainda não está disponível nesta versão.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Microfone</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Reproduzir um som a cada toque</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Câmera</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>Este dispositivo não é compatível</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Padrão do sistema</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Aviso de desempenho</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>No momento, o %1 está limitado a 1 núcleo da CPU do seu PC. Leia as perguntas frequentes que explicam como resolver isso.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>Ler as perguntas frequentes</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>Não foi possível iniciar o gerenciador de instâncias</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>O Discord não está em execução neste computador: o jogo que você joga não pode ser mostrado lá</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>Não foi possível iniciar a ferramenta de backup</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Iniciando o Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>Não é possível abrir o navegador</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>Nova guia</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Fechar guia</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Avançar</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Recarregar</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>Nenhuma guia aberta</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Fechar o navegador</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Baixando %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 baixado</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>%1 não foi baixado: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Abrir pasta</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>Não é possível abrir a janela do chat</translation>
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
            <translation>Sem internet</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Verifique sua conexão com a internet</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Tentar novamente</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Reparo concluído</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Agora você pode iniciar o Tarvix.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Algo deu errado</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Entre em contato com %1 para obter mais ajuda.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Pequeno reparo em andamento</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>Só mais alguns instantes, logo estará pronto.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>Telefone</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Perfil do dispositivo</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Modelo do telefone</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>Não foi possível obter a lista de modelos de telefone.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>O telefone que o Android e os apps veem.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Rede móvel</translation>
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
            <translation>Acesso root</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Ativar o acesso root</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Permite que os apps sejam executados com direitos de administrador no Android.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>O acesso root não é oferecido nesta edição.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>Padrão do sistema</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Modo econômico</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Reduz a taxa de quadros do jogo para economizar energia e tempo de processador.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Taxa de quadros</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Som do jogo</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>Fechar %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>Quer experimentar estes jogos populares antes de sair?</translation>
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
            <translation>Sempre abrir este app em tela cheia</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Controles do jogo</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Esquema de controle</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>Este aplicativo não tem controles de jogo.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Mapeamento de teclas</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Mostrar controles na tela</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacidade</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Mostrar controles do gamepad</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Sensibilidade do mouse</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Configurações de jogos</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Tela cheia</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Abrir todos os apps em tela cheia</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Abrir em tela cheia, app por app</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>Um botão para cada jogo instalado.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>A lista de jogos instalados ainda não está disponível nesta versão.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Tecla Esc</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc sai da tela cheia</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc libera o cursor do mouse bloqueado</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>Controle</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>Detectar controles</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>Os controles comandam os jogos por meio dos mapeamentos de teclas.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Avisar quando um controle for conectado</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Vibração</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Repassa a vibração do jogo para o controle.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Suporte nativo a controles</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Entrega o controle aos jogos que têm suporte próprio.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ativado</translation>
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
            <translation>Pop-up Fle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Instalar pelo Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Você será redirecionado ao Google Play. Faça login com a Conta do Google que preferir para baixar</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Algo deu errado</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>Houve um problema ao conectar à rede. Tente novamente mais tarde.</translation>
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
            <translation>Gerenciador de mídia</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>Enviando o momento para sua conta Lumio</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Enviando a gravação para sua conta Lumio</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>O nome do vídeo não pode ficar vazio</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>O nome do vídeo não pode conter os seguintes caracteres:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>O nome do vídeo não pode ser um nome de arquivo reservado</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>Já existe um vídeo com o mesmo nome</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>Não foi possível renomear o arquivo de vídeo</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>%1 momentos capturados</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 gravações</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Capturas de tela</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Abrir pasta na nuvem</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Momentos</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Gravações</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>Ainda não há momentos</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>Ainda não há gravações</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Carregar mais</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>As capturas de tela ficam na galeria do Android e em uma pasta neste computador.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Abrir no Android</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Abrir pasta</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Tentar enviar novamente</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproduzir</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>Abrir na nuvem</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>Enviar para a nuvem</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Abrir arquivo local</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Preferências</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Idioma do player e do Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Idioma do sistema</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Notificações</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Mostrar as notificações do Android na área de trabalho</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Ocultar as notificações após alguns segundos</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Janela</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Manter o player acima das outras janelas</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Mostrar a barra lateral</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Criar atalhos na área de trabalho para os jogos instalados</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Compartilhamento</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Mostrar no Discord o jogo que estou jogando</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Permitir anúncios</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Os anúncios mantêm o %1 gratuito.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Pasta de mídia</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Imagens/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Alterar</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Escolher a pasta de mídia</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Notificações push</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>Quais novidades e ofertas o %1 pode enviar para você.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Gerenciar</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>O programa de serviços do %1 não está instalado.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Oferecer login do Google quando um jogo começar</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Permitir que o Android abra minhas pastas Documentos e Imagens</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Entra em vigor após reiniciar.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Onde as capturas de tela são salvas.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>A tradução de tela</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Não foi possível traduzir a tela</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Verifique sua conexão com a internet e tente novamente.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Tentar novamente</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Traduzindo a tela…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>Ainda não há tradução</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Traduzido pela nuvem: os textos podem diferir dos do jogo.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Traduzir novamente</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Desempenho</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Gráficos</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Configurações de jogos</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Dispositivos</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Controle</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferências</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Telefone</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Atalhos</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>Dados do usuário</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avançado</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Sobre</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Atalhos</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Ocultar ou mostrar o player</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Abrir as configurações</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Tela cheia</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Apps recentes</translation>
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
            <translation>Aumentar o volume</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Diminuir o volume</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Silenciar ou reativar o som</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Captura de tela</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Gravar a tela</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Gravar um momento</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Abrir a pasta de mídia</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>Instalar um APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Abrir o editor de controles</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Ativar ou desativar os controles do jogo</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Mostrar ou ocultar os controles na tela</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Bloquear ou liberar o cursor do mouse</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Abrir o gravador de macros</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Pausar ou reproduzir macros</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Abrir as operações de sincronização</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Iniciar ou parar as operações de sincronização</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Abrir o gerenciador de instâncias</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Definir a localização</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Traduzir a tela</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Ativar ou desativar o modo econômico</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Ativar ou desativar o modo avião</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Liberar memória</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Botão do meio</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Botão do mouse 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Botão do mouse 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Este atalho já está sendo usado para outra ação</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Pressione as teclas</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Atalhos padrão</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Restaurar padrões</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>Veja por aqui.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Controles do jogo ativados</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Controles do jogo desativados</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>Escolha um arquivo APK</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Apps Android (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Tela cheia</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Desbloquear o cursor do mouse</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Bloquear o cursor do mouse</translation>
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
            <translation>Captura de tela</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Gerenciador de mídia</translation>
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
            <translation>Modo avião: ativado</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Modo avião: desativado</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Modo econômico: ativado</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Modo econômico: desativado</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Liberar memória</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Jogue em tela cheia por aqui.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Controles do jogo</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: ao vivo</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Transmitir ao vivo</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Gravador de macros</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Operações de sincronização</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Chat do assistente</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientação do jogo</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>Onde salvar as capturas de tela?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>As capturas de tela são salvas em %1. Mantenha esta pasta ou escolha outra.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Usar a atual</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Escolher pasta</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>Não é possível salvar capturas de tela nesta pasta. Escolha outra.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Escolher a pasta das capturas de tela</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>Criar GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>Crie sua GameRoom</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>Os espectadores veem este nome no chat.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Seu nome</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Transmitir ao vivo</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Transmita seu jogo ao vivo</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Abra uma GameRoom para o jogo que você está jogando. Os espectadores entram por um link, assistem ao seu jogo, conversam com você e podem até pressionar teclas no seu jogo.</translation>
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
            <translation>Transmitir ao vivo</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>Este jogo ainda não pode ser transmitido</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>A transmissão ao vivo está disponível apenas para alguns jogos. Inicie um deles para abrir uma GameRoom.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>Ver jogos compatíveis</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>Compartilhe sua GameRoom</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>Sua GameRoom está ao vivo</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Apresentado por %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Compartilhe este link com seus espectadores:</translation>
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
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Fechar o Tarvix?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>Os apps em execução serão fechados e o progresso não salvo poderá ser perdido.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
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
            <translation>Manter no topo</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Miniplayer</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Coletando um relatório do problema…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Relatar um problema</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Gravação pausada</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Gravando</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Repetição %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Retomar</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Sincronizada com outra instância</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Sincronização pausada</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Sincronizando</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Retomar sincronização</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Pausar sincronização</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Parar sincronização</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>O que achou de %1?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>Um minuto do seu tempo nos ajuda a melhorar a experiência.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Enviar feedback</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Agora não</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Aviso de desempenho</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Jogue e ganhe</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>Dados do usuário</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Espaço em disco</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Liberar espaço em disco</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Compacta o disco da instância; a instância é reiniciada.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>A compactação de disco ainda não está disponível nesta versão.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Liberar espaço</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Fazer backup e restaurar</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Salva os apps e dados da instância em um arquivo ou os restaura.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>Backup e restauração ainda não estão disponíveis nesta versão.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Fazer backup</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>Espaço em disco insuficiente</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>A verificação do formato do disco precisa de %1 GB livres em %2. Libere espaço e tente novamente.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Verificação do formato do disco</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>Os discos das suas instâncias passam para o formato atual, o que precisa de cerca de %1 GB em %2. As instâncias fecham durante o processo.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Mais tarde</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Passa os discos das instâncias para o formato atual: precisa de %1 GB livres em %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Verificar formato</translation>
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
            <translation>Ativar som</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Silenciar</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Silenciar todas as instâncias</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>Nova pasta</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erro</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>Ops! Parece que o %1 teve um problema e não conseguiu iniciar. Consulte nosso artigo de suporte para ver dicas de solução de problemas. Se o problema continuar, nossa equipe de suporte está pronta para ajudar.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>Ver artigo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Falha ao iniciar</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>Para usar o %1, desative primeiro o Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Consultar as perguntas frequentes</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Erro: virtualização desativada</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>A virtualização assistida por hardware está desativada no seu sistema. O %1 precisa dela para funcionar corretamente, por isso recomendamos ativá-la. Se não for possível ativá-la, tente baixar o %1 de 32 bits.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Ativar a virtualização por hardware</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recomendado</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>Baixar o %1 - 32 bits</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Pode ter problemas de desempenho</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Configurações do sistema incompatíveis</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>Ative a virtualização para começar a usar o %1 Loft Player.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Saiba mais</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Configurações do Windows incompatíveis</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>Para iniciar o %1, altere as configurações do Windows ou instale uma nova versão do %1. Nossas perguntas frequentes explicam as opções em detalhes.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Ver as perguntas frequentes</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>Não é possível iniciar o %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>Libere espaço em disco para continuar usando o %1.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>Ver artigo</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>Sair do %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>Precisa de um pequeno reparo antes de poder iniciar.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Reparar agora</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Desligamento inesperado. Envie um relatório do problema.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Relatar um problema</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Pouco espaço em disco</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>Seu PC está sem espaço em disco. Libere um pouco de espaço para continuar usando o %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Pouca memória</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> Seu PC está com pouca RAM. Feche alguns aplicativos para continuar usando o %1.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Saiba mais</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>Não foi possível fazer as alterações</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>O %1 não conseguiu concluir as alterações necessárias para iniciar. Libere um pouco de espaço em disco, feche as outras instâncias e tente novamente.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>O %1 está fazendo algumas alterações</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Alterações necessárias para iniciar</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>O %1 precisa fazer algumas alterações para iniciar porque alguns arquivos do Windows foram atualizados recentemente. A correção pode levar alguns minutos.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>Seu PC está ficando sem espaço em disco. Libere um pouco de espaço para continuar usando o %1.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>Seu PC está sem espaço em disco. Libere espaço em disco para continuar usando o %1.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Escolher arquivo(s)</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Escolher arquivo</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Escolher uma pasta</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Sua captura de tela foi salva.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>Não é possível instalar o APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>Este APK não é compatível com a versão do %1 que você está usando. O artigo abaixo apresenta uma solução.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>Falha ao ler o arquivo de configuração.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>Não foi possível iniciar o %1</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>Aguarde a conclusão da limpeza de disco antes de iniciar o %1.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>O %1 não pode ser iniciado</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>Aguarde a conclusão da verificação do formato do disco antes de iniciar o %1.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>Não é possível iniciar o %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>Aguarde a conclusão do backup e da restauração antes de iniciar o %1.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Ocorreu um erro inesperado (código de erro: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>Erro ao iniciar o %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Algumas configurações do Windows estão interferindo no %1. Para resolver, consulte nosso guia detalhado.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Ler o artigo</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Não foi possível inicializar os gráficos.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>Não foi possível iniciar o %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>O %1 não pode ser iniciado devido a problemas gráficos. Clique em "Ver artigo" para ver possíveis soluções.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>Seu PC está sem espaço em disco. Libere um pouco de espaço para instalar o APK.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Reinicialização necessária</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>Recomendamos reiniciar o %1 porque o modo avião ficou ativado por muito tempo.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Não mostrar novamente</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>A captura de tela não foi feita: o Android não respondeu.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>O Android não concluiu a instalação de %1.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>O Android não concluiu a importação dos arquivos.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>Um momento está sendo processado, não é possível salvar um novo</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>Processando momento</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Seu vídeo foi salvo.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Arquivos adicionais necessários</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>Este jogo requer outra versão do Android. Escolha como baixá-lo.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Entre na sua conta Tarvix</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Entrar</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Conta</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Verifique seu navegador</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Conclua o login no seu navegador da web</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Tentar novamente</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>Não está vendo a guia do navegador? Tente novamente</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Ativar o modo Momentos</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Login concluído</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>Agora você pode usar o modo Momentos e gravar suas melhores jogadas</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>Login feito com sucesso.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Usuário Lumio</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Conectado com Lumio</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Confirmar saída</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>Você não poderá acessar seus momentos salvos na nuvem. Tem certeza de que deseja sair?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Jogar agora</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Seu momento foi salvo.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Falha ao enviar o vídeo: o vídeo ultrapassa a duração máxima de %1 minutos.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>Enviando para sua conta Lumio: %1</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>Momento</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Gravação</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>Ocorreu um erro ao enviar o arquivo. Tente novamente</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Falha ao enviar os momentos</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>Envio concluído para sua conta Lumio: %1</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Momentos</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Não é possível executar várias macros</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Só é possível reproduzir uma macro por vez</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Mais sorte na próxima vez</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>Você terá muitas outras oportunidades de ganhar pebCoin no Tarvix!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>Parabéns!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Seus prêmios foram creditados na sua conta.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>Você ganhou</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Resgatar recompensa</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Login realizado com sucesso</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Adicionar um cartão-presente</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Insira o código do cartão-presente</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>O valor será adicionado ao seu saldo de pebCoin</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Adicionar à conta</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Aguarde</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Entre para resgatar</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Ganhar</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>Conheça o pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>A moeda de jogos que você estava esperando.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>Saiba mais</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5% de cashback</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Ganhe enquanto joga</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>Ganhe até %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>no seu primeiro login.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Entrar/Cadastrar-se</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>Minha conta</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Adicionar cartão-presente</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>O que é pebCoin?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>Como usar</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>Nenhuma oferta disponível</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>Volte em breve para ver mais formas de ganhar pebCoin!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Gravação de tela</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>O valor do seu cartão-presente foi adicionado ao seu saldo de pebCoin.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Resgatar outro código</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Gravação de vídeo</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Parar a gravação de tela</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Algo deu errado. Tente novamente.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>Este código de cartão-presente é inválido ou expirou.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Erro!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>Este recurso requer outras configurações. Veja o artigo para corrigir o problema.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>Não foi possível iniciar a gravação</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>Não foi possível salvar o momento</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>Sua GameRoom terminou</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Abra um jogo primeiro: cada jogo mantém sua própria orientação.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientação do jogo</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Escolha como este jogo aparece na tela.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Paisagem</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Retrato</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>O jogo fecha e reinicia em retrato.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>O jogo fecha e reinicia em paisagem.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>Reiniciar o jogo?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Salvar e reiniciar</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Mês anterior</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Próximo mês</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (retrato)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (personalizada)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolução</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Resolução da tela</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Tamanho da tela do Android em pixels. Entra em vigor após reiniciar.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Adicionar uma resolução personalizada</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Densidade de pixels</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Densidade de pixels (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Valores mais altos aumentam o texto e os ícones da tela do Android.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Player</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Escala da interface</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Tamanho dos botões e textos do próprio player. Entra em vigor após reiniciar.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>A largura e a altura devem estar entre %1 e %2 pixels.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 já está na lista.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Salva para todas as instâncias; escolha-a acima.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largura</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Altura</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Cursor do mouse</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Usar o cursor do mouse do próprio player sobre os jogos</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Desativado: o cursor do sistema. Aplicado assim que for salvo.</translation>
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
            <translation>Modo do motor gráfico</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>Desempenho serve para a maioria dos jogos; Compatibilidade ajuda quando um jogo é exibido incorretamente.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Desempenho</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Compatibilidade</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Renderizador gráfico</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Entra em vigor após reiniciar.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>Texturas ASTC</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>Como as texturas compactadas dos jogos são decodificadas.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Decodificação por software</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Decodificação por hardware</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Player</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Renderizador da interface</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>Como o player desenha a própria janela. Entra em vigor após reiniciar.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Preferir a GPU dedicada</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Usa a placa de vídeo dedicada quando o computador tem duas.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Placa de vídeo</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>Não informado pelo renderizador</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Carregando</translation>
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
            <translation>Desempenho</translation>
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
            <translation>Processador e memória</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>Alocação de CPU</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Núcleos do processador que a instância pode usar. Entra em vigor após reiniciar.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Alocação de memória</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Memória destinada à instância. Entra em vigor após reiniciar.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Taxa de quadros</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Máximo de quadros por segundo que a instância desenha.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Ativar taxas de quadros altas</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Permite que os jogos peçam mais de 60 quadros por segundo.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>Ativar VSync</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Evita o tearing de tela; pode adicionar um pequeno atraso de entrada.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Mostrar o FPS durante o jogo</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>O contador de quadros ainda não é exibido nesta plataforma.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>Padrão</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Alterações salvas. Reinicie o %1 para aplicá-las.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Alterações salvas</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Salvar alterações</translation>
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
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Pressione F11 para sair da tela cheia</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Cursor do mouse bloqueado. Pressione Ctrl + Shift + F8 para desbloquear</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Cursor do mouse desbloqueado</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Controle detectado. Os comandos estão prontos para uso</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>Pastas não podem ser importadas. Solte os arquivos em vez disso</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Várias câmeras detectadas</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Escolha a câmera que os apps usam em Configurações &gt; Dispositivo.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Abrir as configurações</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Mais tarde</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 não está disponível nesta versão</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>O gravador de macros</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>O gerenciador de mídia</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>A sincronização de instâncias</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>A tradução de tela</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Não foi possível traduzir a tela</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Seu computador está usando a bateria. Conecte o carregador para ter o melhor desempenho</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Memória liberada: %1 MB</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Modo avião: ativado</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Modo avião: desativado</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>Saiba mais</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Controles do jogo atualizados</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>Os controles padrão do jogo foram atualizados. Se você criou seus próprios controles, eles não serão afetados.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>Nenhum programa foi encontrado para abrir %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>Esta página está na nuvem do produto, e nenhum endereço de nuvem está configurado.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Pressione {%1} para olhar ao redor com o mouse.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Os efeitos do jogo foram atualizados</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Funcionando na bateria</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>Não mostrar novamente</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Pare a gravação da macro primeiro</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>Nenhuma operação foi realizada</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Link copiado</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>Encerrar sua GameRoom?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>Seus espectadores não verão mais seu jogo, e o chat será encerrado.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Encerrar GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Macros exportadas com sucesso.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Macro unificada com sucesso</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 macro importada com sucesso.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 macros importadas com sucesso.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>Sobre estes anúncios</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Os anúncios mantêm o %1 gratuito. Você pode desativá-los em Configurações &gt; Preferências.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>Permitir anúncios?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Os anúncios mantêm o %1 gratuito. Permita-os para apoiá-lo; você pode mudar isso a qualquer momento em Configurações &gt; Preferências.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Permitir anúncios</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Agora não</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Rolar para baixo</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>Problemas para entrar?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>Este anúncio é exibido pelo jogo.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Verificando atualizações de efeitos de jogo…</translation>
        </message>
    </context>
</TS>
