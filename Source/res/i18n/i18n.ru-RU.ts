<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Пользовательская</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>При обновлении управления произошла непредвиденная ошибка.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Схемы экспортированы</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Схемы импортированы</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>Для этого приложения пока нет схем управления.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>Файл CFG обновлён</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>Обратный вызов</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>Перекрестие</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Перекрестие</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Крест</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Точка</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Крест с точкой</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Круг</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Своё изображение</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Показывать перекрестие</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Размер</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Непрозрачность</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Выбрать изображение…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>Слишком большое изображение</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Изображения</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Не передавать клавиши</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>Крестовина</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Прокрутка у края</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Свободный обзор</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>Блокировка указателя</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>Крестовина MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>Герой</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>Навык MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>Навык MOBA</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Тип радиуса</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Масштаб мышью</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>Системный указатель</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>Прицел</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Осмотреться</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Выстрел</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>Повернуть</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>Скрипт</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>Прокрутка</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Исходные клавиши</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Умная прокрутка</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>Состояние</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>Свайп</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>Касание</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>Повторное касание</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>Наклон</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>Редактор управления</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Изменения сохранены</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Управление сброшено</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Введите имя</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>Схема с таким именем уже есть</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>Касание</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>Повторное касание</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>Крестовина</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Прицел</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>Свайп</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Повернуть</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Наклон</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>Свободный обзор</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Прокрутка</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Прокрутка у края</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Масштаб мышью</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>Крестовина MOBA</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>Навык MOBA</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Умная прокрутка</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>Скрипт</translation>
        </message>
        <message>
            <source>State</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>Обратный вызов</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>Блокировка указателя</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>Системный указатель</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>Не передавать клавиши</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Исходные клавиши</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Схема</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>Нет схемы</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Дублировать</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Клавиатура</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Геймпад</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Перетащите элемент управления на изображение</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Открыть папку</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Сбросить</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>Скачать последнюю версию управления для этого приложения? Несохранённые изменения будут потеряны.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Обновление…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Выберите файл управления</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Файлы cfg (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>Этот файл нельзя импортировать: это не файл управления этой версии.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>Имя не может содержать символы %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>Геймпад не подключён</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>Масштаб</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>Левый стик</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Правый стик</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS вверх</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS вниз</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS влево</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS вправо</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS вверх</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS вниз</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS влево</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS вправо</translation>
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
            <translation>Экспорт схем</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>Сохранить схемы как</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Файлы cfg (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>Импорт схем</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>Схема с таким именем уже есть. Импортировать как</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>Это имя занято или пусто</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>Скрипт</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>Одна команда в строке. Щёлкните по изображению, затем щёлкните правой кнопкой по точке, чтобы вставить её положение.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>В скрипте есть неизвестная команда.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Вставить</translation>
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
            <translation>1 зритель</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>Зрителей: %1</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>Включить звук трансляции</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Выключить звук трансляции</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>Сообщений пока нет</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Напишите что-нибудь</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Отправить</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Отзыв</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Завершить GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>Для моментов нужно облако Lumio, которое сейчас недоступно</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>Экспорт макросов</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>Нет макросов для экспорта</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>Экспортировать макросы в</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>Запущен</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Остановлен</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Завершён</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Приостановлен</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Сбой</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Имя не может быть пустым</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Макрос с таким именем уже существует</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Имя макроса не может содержать следующие символы</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Это зарезервированное имя файла</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Папка с таким именем уже существует</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Импорт макросов</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>Эти макросы уже существуют. Замените их или импортируйте под новым именем.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>Эти файлы не являются макросами и не будут импортированы:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>Диспетчер макросов</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Недавние</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>Здесь появятся запущенные вами макросы</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>Макросов пока нет. Запишите макрос, чтобы повторять свои действия в игре.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Воспроизвести</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Удалить папку</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Записать новый макрос</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>Новая папка</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Открыть папку</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Имя не может быть пустым</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Макрос с таким именем уже существует</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Имя макроса не может содержать следующие символы</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>Импортировано макросов: %1.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Макросы успешно экспортированы.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Это зарезервированное имя файла</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>Импортирован макрос: %1.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Макрос успешно слит в один</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Папка с таким именем уже существует</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>Имя папки не может содержать следующие символы</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>Это сочетание клавиш уже используется</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Журнал</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Изменить объединённый макрос</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>Здесь отображается работа макросов всех экземпляров</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Объединить</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Запланировать</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Импорт макросов</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>Файлы JSON (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Чтение файлов макросов…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>Настройки: %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Повтор</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>Заданное число раз</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>В течение времени</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>До остановки</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Повторы</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Минуты</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Интервал (с)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Запускать при старте плеера</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Перезапускать плеер каждые (мин)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Останавливать на главном экране</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>Не показывать это окно по завершении</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Сочетание клавиш</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Нажмите клавиши</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>Без сочетания клавиш</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>Больше нельзя создавать вложенные папки</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Планировщик макросов</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Однократно</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 д</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 ч</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 мин</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 с</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>Каждые %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>Новое расписание</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>Расписаний нет. Добавьте расписание, чтобы запускать макрос в заданное время.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>Удалить это расписание?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Макрос</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Дата</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Повторять каждые</translation>
        </message>
        <message>
            <source>d</source>
            <translation>д</translation>
        </message>
        <message>
            <source>h</source>
            <translation>ч</translation>
        </message>
        <message>
            <source>min</source>
            <translation>мин</translation>
        </message>
        <message>
            <source>s</source>
            <translation>с</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Запланировать</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Имя не может быть пустым</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Макрос с таким именем уже существует</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Имя макроса не может содержать следующие символы</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Это зарезервированное имя файла</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Папка с таким именем уже существует</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Изменить объединённый макрос</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Объединить макросы</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Добавьте макросы для запуска по порядку</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Повторы</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Интервал (с)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Задержка (с)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Убрать</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Объединить</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Слить в один: уверены?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>Слить в один</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Сгруппировать</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Разделить</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Синхронизация</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Ваш ввод в этом экземпляре повторяется в экземплярах ниже.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Выберите экземпляры, которые повторяют ваш ввод в этом экземпляре.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>Других запущенных экземпляров нет. Запустите экземпляр, чтобы синхронизироваться с ним.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Остановить синхронизацию</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Начать синхронизацию</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Не удалось проверить наличие обновлений.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>Доступна версия %1.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 обновлён до последней версии.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Версия %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Система</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, память %2 МБ, процессоров: %3</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Обновления</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>Проверка обновлений пока недоступна в этой версии.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Проверить обновления</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Неизвестный образ</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>Для проверки обновлений нужно облако продукта, а адрес облака не настроен.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Реклама</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Играть сейчас</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Дополнительно</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Не удалось изменить настройку в Android.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Сохраните изменения и перезапустите, чтобы завершить.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>Не удалось переключить ABI</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Отладочный мост Android</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Отладочный мост Android (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>Позволяет средствам разработки подключаться к Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Память</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Объединять одинаковые страницы памяти</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Возвращать память, которую не использует Android</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Выгружать память на диск</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Поддерживаемые архитектуры приложений</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>Не сообщается для этого экземпляра</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Изменения сохранены</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Отладка ввода</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Показывать нажатия</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android отмечает каждое касание на экране.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>Местоположение указателя</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android показывает положение и траекторию каждого касания.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>Скачать автоматически с помощью %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Скачайте %1 для большего удобства</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Скачать вручную с нашей официальной страницы</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>Устройства</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Звук</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Динамик</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>Выбор устройства пока недоступен в этой версии.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Микрофон</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Воспроизводить звук при каждом касании</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Камера</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>Это устройство не поддерживается</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Системное по умолчанию</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Предупреждение о производительности</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>Сейчас %1 может использовать только 1 ядро ЦП на вашем компьютере. Прочитайте ЧаВо, где объясняется, как это исправить.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>Прочитать ЧаВо</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>Не удалось запустить диспетчер экземпляров</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord не запущен на этом компьютере: игру, в которую вы играете, нельзя там показать</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>Не удалось запустить средство резервного копирования</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Запуск Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>Не удаётся открыть браузер</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>Новая вкладка</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Закрыть вкладку</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Вперёд</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>Нет открытых вкладок</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Закрыть браузер</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Загрузка %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 загружен</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>%1 не загружен: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Открыть папку</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>Не удаётся открыть окно чата</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>Свернуть</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>Нет подключения к Интернету</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Проверьте подключение к Интернету</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Повторить попытку</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Восстановление выполнено</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Теперь можно запустить Tarvix.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Что-то пошло не так</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Для получения помощи обратитесь в %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Выполняется небольшое восстановление</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>Ещё несколько мгновений, и всё будет готово.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>Телефон</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Профиль устройства</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Модель телефона</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>Не удалось получить список моделей телефонов.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Телефон, который видят Android и приложения.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Мобильная сеть</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>Свой производитель</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>Свой бренд</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>Своя модель</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Root-доступ</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Включить root-доступ</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Позволяет приложениям работать с правами администратора в Android.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>В этой редакции root-доступ не предоставляется.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>Системное по умолчанию</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Эко-режим</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Снижает частоту кадров игры, чтобы экономить энергию и время процессора.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Частота кадров</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 кадр/с</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Звук игры</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>Закрыть %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>Хотите попробовать эти популярные игры перед уходом?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>Всегда запускать это приложение на весь экран</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Игровое управление</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Схема управления</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>У этого приложения нет игрового управления.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Назначение клавиш</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Показывать управление на экране</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Непрозрачность</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Показывать управление геймпадом</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Чувствительность мыши</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Настройки игр</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Полноэкранный режим</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Запускать все приложения в полноэкранном режиме</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Запуск в полноэкранном режиме для каждого приложения</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>Переключатель для каждой установленной игры.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>Список установленных игр пока недоступен в этой версии.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Клавиша Esc</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc выключает полноэкранный режим</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc освобождает заблокированный указатель мыши</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>Геймпад</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>Обнаруживать геймпады</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>Геймпады управляют играми через их раскладки клавиш.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Сообщать о подключении геймпада</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Вибрация</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Передаёт вибрацию игры на геймпад.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Встроенная поддержка геймпадов</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Передаёт геймпад играм, которые сами его поддерживают.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Вкл.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Автоматически</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Всплывающее окно Fle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Установить из Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Вы будете перенаправлены в Google Play. Чтобы скачать, войдите в нужный аккаунт Google</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Что-то пошло не так</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>Не удалось подключиться к сети. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>Диспетчер мультимедиа</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>Загрузка момента в аккаунт Lumio</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Загрузка записи в аккаунт Lumio</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>Имя видео не может быть пустым</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>Имя видео не может содержать следующие символы:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>Имя видео не может быть зарезервированным именем файла</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>Видео с таким именем уже есть</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>Не удалось переименовать видеофайл</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>Записано моментов: %1</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>Записей: %1</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Снимки экрана</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Открыть папку в облаке</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Моменты</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Записи</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>Моментов пока нет</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>Записей пока нет</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Загрузить ещё</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>Снимки экрана хранятся в галерее Android и в папке на этом компьютере.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Открыть в Android</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Открыть папку</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Повторить загрузку</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Воспроизвести</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>Открыть в облаке</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>Загрузить в облако</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Открыть локальный файл</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Предпочтения</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Язык плеера и Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Язык системы</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Уведомления</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Показывать уведомления Android на рабочем столе</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Скрывать уведомления через несколько секунд</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Окно</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Показывать плеер поверх других окон</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Показывать боковую панель</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Создавать ярлыки установленных игр на рабочем столе</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Общий доступ</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Показывать в Discord, во что я играю</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Разрешить рекламу</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Реклама позволяет %1 оставаться бесплатным.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Папка мультимедиа</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Изображения/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Выбрать папку мультимедиа</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Push-уведомления</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>Какие новости и предложения может присылать вам %1.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Управлять</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>Программа служб %1 не установлена.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Предлагать вход через Google при запуске игры</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Разрешить Android открывать мои папки «Документы» и «Изображения»</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Вступает в силу после перезапуска.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Куда сохраняются снимки экрана.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>Перевод экрана</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Не удалось перевести экран</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Проверьте подключение к интернету и повторите попытку.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Повторить попытку</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Перевод экрана…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>Перевода пока нет</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Переведено в облаке: тексты могут отличаться от игровых.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Перевести снова</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Производительность</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Экран</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Графика</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Настройки игр</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Устройства</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Геймпад</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Предпочтения</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Телефон</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Сочетания клавиш</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>Данные пользователя</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Дополнительно</translation>
        </message>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Сочетания клавиш</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Скрыть или показать плеер</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Открыть настройки</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Полноэкранный режим</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Главный экран</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Недавние приложения</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Повернуть</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Встряхнуть</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>Громче</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Тише</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Выключить или включить звук</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Снимок экрана</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Записать экран</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Записать момент</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Открыть папку мультимедиа</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>Установить APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Открыть редактор управления</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Включить или выключить игровое управление</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Показать или скрыть экранное управление</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Заблокировать или освободить указатель мыши</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Открыть запись макросов</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Приостановить или запустить макросы</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Открыть синхронизацию</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Запустить или остановить синхронизацию</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Открыть диспетчер экземпляров</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Задать местоположение</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Перевести экран</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Включить или выключить экорежим</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Включить или выключить режим полёта</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Освободить память</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Средняя кнопка</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Кнопка мыши 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Кнопка мыши 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Это сочетание клавиш уже используется для другого действия</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Нажмите клавиши</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Сочетания клавиш по умолчанию</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Восстановить по умолчанию</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>Посмотреть можно здесь.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Игровое управление включено</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Игровое управление выключено</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>Выберите файл APK</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Приложения Android (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Громкость</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Полноэкранный режим</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Разблокировать указатель мыши</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Заблокировать указатель мыши</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Редактор управления</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>Установить APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Снимок экрана</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Диспетчер мультимедиа</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Повернуть</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Встряхнуть</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Режим полёта: вкл.</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Режим полёта: выкл.</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Экорежим: вкл.</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Экорежим: выкл.</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Очистить память</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Отсюда можно играть в полноэкранном режиме.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Игровое управление</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: в эфире</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Начать трансляцию</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Запись макросов</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Синхронизация</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Чат с помощником</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Ориентация игры</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>Куда сохранять снимки экрана?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>Снимки экрана сохраняются в %1. Оставьте эту папку или выберите другую.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Оставить текущую</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Выбрать папку</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>В эту папку нельзя сохранять снимки экрана. Выберите другую.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Выберите папку для снимков экрана</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>Создать GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>Создайте свой GameRoom</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>Зрители увидят это имя в чате.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Ваше имя</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Начать трансляцию</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Транслируйте свою игру в прямом эфире</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Откройте GameRoom для игры, в которую вы играете. Зрители подключаются по ссылке, смотрят вашу игру, общаются с вами в чате и даже могут нажимать клавиши в вашей игре.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>Начать трансляцию</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>Эту игру пока нельзя транслировать</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>Трансляция доступна только для некоторых игр. Запустите одну из них, чтобы открыть GameRoom.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>Посмотреть поддерживаемые игры</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>Поделитесь своим GameRoom</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>Ваш GameRoom в эфире</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Ведущий: %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Поделитесь этой ссылкой со зрителями:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Закрыть Tarvix?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>Запущенные приложения будут остановлены, а несохранённый прогресс может быть потерян.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Свернуть</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Восстановить</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Развернуть</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Поверх других окон</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Мини-плеер</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Сбор отчёта о проблеме…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Сообщить о проблеме</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Запись приостановлена</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Идёт запись</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Повтор %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Синхронизировано с другим экземпляром</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Синхронизация приостановлена</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Синхронизация</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Возобновить синхронизацию</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Приостановить синхронизацию</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Остановить синхронизацию</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>Как вам %1?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>Минута вашего времени поможет нам сделать игру лучше.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Оставить отзыв</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Не сейчас</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Предупреждение о производительности</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Играйте и выигрывайте</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>Данные пользователя</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Место на диске</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Освободить место на диске</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Сжимает диск экземпляра; экземпляр перезапустится.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>Сжатие диска пока недоступно в этой версии.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Освободить место</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Резервное копирование</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Резервное копирование и восстановление</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Сохраняет приложения и данные экземпляра в файл или восстанавливает их.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>Резервное копирование и восстановление пока недоступны в этой версии.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Создать копию</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>Недостаточно места на диске</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>Для проверки формата диска нужно %1 ГБ свободного места на %2. Освободите место и повторите попытку.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Проверка формата диска</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>Диски ваших экземпляров переводятся в текущий формат; для этого нужно около %1 ГБ на %2. На это время экземпляры закрываются.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Начать</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Позже</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Переводит диски экземпляров в текущий формат: нужно %1 ГБ свободного места на %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Проверить формат</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Восстановить</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>Включить звук</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Выключить звук</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Выключить звук во всех копиях</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>Новая папка</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>Ой! Похоже, в %1 произошёл сбой, и его не удалось запустить. Советы по устранению неполадок можно найти в нашей справочной статье. Если проблема не исчезнет, наша служба поддержки готова помочь.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>Открыть статью</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Не удалось запустить</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>Чтобы использовать %1, сначала отключите Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Открыть ЧаВо</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Выход</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Ошибка: виртуализация отключена</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>Аппаратная виртуализация отключена в вашей системе. Она нужна для правильной работы %1, поэтому рекомендуем её включить. Если включить виртуализацию не удаётся, попробуйте скачать 32-разрядную версию %1.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Включить аппаратную виртуализацию</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Рекомендуется</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>Скачать %1 (32-разрядная версия)</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Возможны проблемы с производительностью</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Несовместимые параметры системы</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>Включите виртуализацию, чтобы начать пользоваться %1 Loft Player.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Несовместимые параметры Windows</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>Чтобы запустить %1, измените параметры Windows или установите новую версию %1. В разделе ЧаВо варианты описаны подробно.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Прочитать ЧаВо</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>Не удаётся запустить %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>Освободите место на диске, чтобы продолжить работу с %1.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>Открыть статью</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>Выйти из %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>Перед запуском требуется небольшое восстановление.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Восстановить сейчас</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Непредвиденное завершение работы. Отправьте отчёт о проблеме.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Сообщить о проблеме</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Мало места на диске</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>На компьютере закончилось место на диске. Освободите немного места, чтобы продолжить работу с %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Мало памяти</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> На компьютере мало оперативной памяти. Закройте несколько приложений, чтобы продолжить работу с %1.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>Не удалось внести изменения</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 не удалось завершить изменения, необходимые для запуска. Освободите место на диске, закройте другие экземпляры и повторите попытку.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 вносит изменения</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Для запуска требуются изменения</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>%1 нужно внести изменения для запуска, так как некоторые файлы Windows недавно обновились. Исправление может занять несколько минут.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>На компьютере заканчивается место на диске. Освободите немного места, чтобы продолжить работу с %1.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>На компьютере закончилось место на диске. Освободите место на диске, чтобы продолжить работу с %1.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Выбрать файлы</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Выбрать файл</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Выбрать папку</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Снимок экрана сохранён.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>Не удаётся установить APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>Этот APK несовместим с используемой версией %1. Решение описано в статье ниже.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>Не удалось прочитать файл конфигурации.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>Не удалось запустить %1</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>Перед запуском %1 дождитесь завершения очистки диска.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 не может запуститься</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>Перед запуском %1 дождитесь завершения проверки формата диска.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>Не удаётся запустить %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>Перед запуском %1 дождитесь завершения резервного копирования и восстановления.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Произошла непредвиденная ошибка (код ошибки: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>Ошибка запуска %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Некоторые настройки Windows мешают работе %1. Чтобы устранить проблему, ознакомьтесь с нашим подробным руководством.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Прочитать статью</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Не удалось инициализировать графику.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>Не удаётся запустить %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1 не может запуститься из-за проблем с графикой. Нажмите «Открыть статью», чтобы узнать о возможных решениях.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>На компьютере закончилось место на диске. Освободите немного места, чтобы установить APK.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Требуется перезапуск</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>Рекомендуем перезапустить %1: режим полёта был включён долгое время.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Перезапустить</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Больше не показывать</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>Снимок экрана не сделан: Android не ответил.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android не завершил установку %1.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android не завершил импорт файлов.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>Момент обрабатывается, новый момент сохранить нельзя</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>Обработка момента</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Ваше видео сохранено.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Требуются дополнительные файлы</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>Для этой игры нужна другая версия Android. Выберите способ загрузки.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Войдите в аккаунт Tarvix</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Войти</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Аккаунт</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Проверьте браузер</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Завершите вход в веб-браузере</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>Не видите вкладку браузера? Повторите попытку</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Включить режим моментов</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Вход выполнен</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>Теперь можно пользоваться режимом моментов и записывать лучшие игровые моменты</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>Вход выполнен успешно.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Пользователь Lumio</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Вход через Lumio</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Подтвердите выход</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>Вы потеряете доступ к моментам, сохранённым в облаке. Действительно выйти?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Играть сейчас</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Ваш момент сохранён.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Не удалось загрузить видео: оно длиннее допустимого максимума (%1 мин).</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>Загрузка в аккаунт Lumio: %1</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>Момент</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>При загрузке файла произошла ошибка. Повторите попытку</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Не удалось загрузить моменты</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>%1: загружено в ваш аккаунт Lumio</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Моменты</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Нельзя запустить несколько макросов</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Одновременно можно воспроизводить только один макрос</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Макрос</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Повезёт в следующий раз</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>В Tarvix у вас будет ещё много возможностей заработать pebCoin!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>Поздравляем!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Ваш выигрыш зачислен на ваш счёт.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>Вы выиграли</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Получить награду</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Вход выполнен</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Добавить подарочную карту</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Введите код подарочной карты</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>Сумма будет зачислена на ваш баланс pebCoin</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Добавить на счёт</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Подождите</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Войдите, чтобы получить</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Заработать</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>Представляем pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>Игровая валюта, которую вы так ждали.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>Кешбэк 5%</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Зарабатывайте, пока играете</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>Выиграйте до %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>при первом входе.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Войти/Зарегистрироваться</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>Мой аккаунт</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Добавить подарочную карту</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>Что такое pebCoin?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>Как пользоваться</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>Нет доступных предложений</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>Скоро появятся новые способы заработать pebCoin!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Запись экрана</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>Сумма подарочной карты зачислена на ваш баланс pebCoin.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Активировать другой код</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Запись видео</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Остановить запись экрана</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Что-то пошло не так. Повторите попытку.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>Этот код подарочной карты недействителен или истёк.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Ошибка!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>Для этой функции нужны другие настройки. Чтобы исправить проблему, прочитайте статью.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>Не удалось начать запись</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>Не удалось сохранить момент</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>Ваша GameRoom завершена</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Сначала откройте игру: у каждой игры своя ориентация.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Ориентация игры</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Выберите, как эта игра будет выглядеть на экране.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Альбомная</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Книжная</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>Игра закроется и запустится снова в книжной ориентации.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>Игра закроется и запустится снова в альбомной ориентации.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>Перезапустить игру?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Сохранить и перезапустить</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Предыдущий месяц</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Следующий месяц</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>Экран</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (книжная)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (своя)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Разрешение</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Разрешение экрана</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Размер экрана Android в пикселях. Вступает в силу после перезапуска.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Добавить своё разрешение</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Плотность пикселей</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Плотность пикселей (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Чем больше значение, тем крупнее текст и значки на экране Android.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Плеер</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Масштаб интерфейса</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Размер кнопок и текста самого плеера. Вступает в силу после перезапуска.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>Ширина и высота должны быть от %1 до %2 пикселей.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 уже есть в списке.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Сохраняется для всех экземпляров; выберите его выше.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ширина</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Высота</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Указатель мыши</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Использовать собственный указатель мыши плеера в играх</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Выкл.: системный указатель. Применяется сразу после сохранения.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>Графика</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Автоматически</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Программный</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>Графический движок</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Режим графического движка</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>«Производительность» подходит для большинства игр; «Совместимость» помогает, если игра отображается неправильно.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Производительность</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Совместимость</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Графический отрисовщик</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Вступает в силу после перезапуска.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>Текстуры ASTC</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>Способ декодирования сжатых текстур игр.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Программное декодирование</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Аппаратное декодирование</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Плеер</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Отрисовщик интерфейса</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>Способ отрисовки окна плеера. Вступает в силу после перезапуска.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Предпочитать дискретный графический процессор</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Использует дискретную видеокарту, если в компьютере их две.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Видеокарта</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>Не сообщается средством визуализации</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Загрузка</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Перезапуск</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>Производительность</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 ядро</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>Ядер: %1</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 МБ</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>Процессор и память</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>Выделение ЦП</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Ядра процессора, доступные экземпляру. Вступает в силу после перезапуска.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Выделение памяти</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Память, выделенная экземпляру. Вступает в силу после перезапуска.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Частота кадров</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Максимальное число кадров в секунду, которое отрисовывает экземпляр.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Включить высокую частоту кадров</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Позволяет играм запрашивать более 60 кадров в секунду.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>Включить вертикальную синхронизацию</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Предотвращает разрывы изображения; может немного увеличить задержку ввода.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Показывать FPS во время игры</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>Счётчик кадров на этой платформе пока не отображается.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Изменения сохранены. Перезапустите %1, чтобы применить их.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Изменения сохранены</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Сохранить изменения</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>Рекомендуется: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Нажмите F11, чтобы выйти из полноэкранного режима</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Указатель мыши заблокирован. Нажмите Ctrl + Shift + F8, чтобы разблокировать</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Указатель мыши разблокирован</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Обнаружен геймпад. Его управление готово к работе</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>Папки нельзя импортировать. Перетащите файлы</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Обнаружено несколько камер</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Выберите камеру для приложений в разделе «Настройки &gt; Устройство».</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Открыть настройки</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Позже</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 недоступен в этой версии</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>Запись макросов</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>Диспетчер мультимедиа</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>Синхронизация экземпляров</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>Перевод экрана</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>Не удалось перевести экран</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Компьютер работает от батареи. Подключите зарядное устройство для лучшей производительности</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Память очищена: освобождено %1 МБ</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Режим полёта: вкл.</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Режим полёта: выкл.</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Игровое управление обновлено</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>Стандартное игровое управление обновлено. Если вы создали собственное управление, оно не изменится.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>Не найдена программа, чтобы открыть %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>Эта страница находится в облаке продукта, а адрес облака не настроен.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Нажмите {%1}, чтобы осматриваться мышью.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Игровые эффекты обновлены</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Работа от батареи</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>Больше не показывать</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Сначала остановите запись макроса</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>Никаких действий не выполнено</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Ссылка скопирована</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>Завершить ваш GameRoom?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>Зрители больше не будут видеть вашу игру, а чат завершится.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Завершить GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Макросы успешно экспортированы.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Макрос успешно слит в один</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>Импортирован макрос: %1.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>Импортировано макросов: %1.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>Об этой рекламе</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Реклама позволяет %1 оставаться бесплатным. Её можно отключить в разделе Настройки &gt; Предпочтения.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>Разрешить рекламу?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Реклама позволяет %1 оставаться бесплатным. Разрешите её, чтобы поддержать проект; это можно изменить в любой момент в разделе Настройки &gt; Предпочтения.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Разрешить рекламу</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Не сейчас</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Прокрутить вниз</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>Не удаётся войти?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>Эту рекламу показывает игра.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Проверка обновлений игровых эффектов…</translation>
        </message>
    </context>
</TS>
