<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>PlrBootScreen</name>
    <message>
        <location filename="../PlrBootScreen.qml" line="20"/>
        <source>Starting Android…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlrSideBar</name>
    <message>
        <location filename="../PlrSideBar.qml" line="87"/>
        <source>View it from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="109"/>
        <source>Memory trimmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="120"/>
        <source>Screen recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="128"/>
        <source>The controls editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="131"/>
        <source>Game controls on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="131"/>
        <source>Game controls off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="139"/>
        <source>Choose an APK file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="140"/>
        <source>Android apps (*.apk *.xapk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="189"/>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="197"/>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="203"/>
        <source>Unlock mouse cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="203"/>
        <source>Lock mouse cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="210"/>
        <source>Controls editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="215"/>
        <source>Install APK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="221"/>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="227"/>
        <source>Screen recording is not available in this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="231"/>
        <source>Media manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="240"/>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="246"/>
        <source>Shake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="252"/>
        <source>Airplane mode: on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="252"/>
        <source>Airplane mode: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="265"/>
        <source>Eco mode: on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="265"/>
        <source>Eco mode: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="273"/>
        <source>Trim memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="279"/>
        <source>The macro recorder is not available in this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrSideBar.qml" line="289"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlrTopBar</name>
    <message>
        <location filename="../PlrTopBar.qml" line="32"/>
        <source>Close Tarvix?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrTopBar.qml" line="33"/>
        <source>The running apps stop and unsaved progress in them may be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrTopBar.qml" line="34"/>
        <location filename="../PlrTopBar.qml" line="96"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrTopBar.qml" line="35"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrTopBar.qml" line="86"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrTopBar.qml" line="89"/>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrTopBar.qml" line="93"/>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrTopBar.qml" line="93"/>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlrVolumePopup</name>
    <message>
        <location filename="../PlrVolumePopup.qml" line="45"/>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../PlrVolumePopup.qml" line="45"/>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiCalendar</name>
    <message>
        <location filename="../UiCalendar.qml" line="36"/>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../UiCalendar.qml" line="48"/>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiDialog</name>
    <message>
        <location filename="../UiDialog.qml" line="82"/>
        <location filename="../UiDialog.qml" line="124"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <location filename="../UiLoadingPopup.qml" line="7"/>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <location filename="../UiLoadingScreen.qml" line="6"/>
        <source>Restarting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiSlider</name>
    <message>
        <location filename="../UiSlider.qml" line="87"/>
        <source>Recommended: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiToast</name>
    <message>
        <location filename="../UiToast.qml" line="64"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plr</name>
    <message>
        <location filename="../plr.qml" line="105"/>
        <source>Press F11 to exit full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="108"/>
        <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="109"/>
        <source>Mouse cursor unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="111"/>
        <source>Gamepad detected. Its controls are ready to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="115"/>
        <source>Raw mode is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="116"/>
        <source>The engine runs without hardware virtualization, so games may run slowly. Turn on virtualization in your computer&apos;s firmware settings for the best performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="117"/>
        <location filename="../plr.qml" line="191"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="125"/>
        <source>Press %1 to look around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="132"/>
        <source>Folders cannot be imported. Drop the files instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="139"/>
        <source>Multiple cameras detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="140"/>
        <source>Choose the camera that apps use in Settings &gt; Device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="141"/>
        <source>Open settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="142"/>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="169"/>
        <source>%1 is not available in this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="170"/>
        <source>The macro recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="171"/>
        <source>The media manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="172"/>
        <source>Instance sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="173"/>
        <source>Screen translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="174"/>
        <source>The store window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="182"/>
        <source>The screen could not be translated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="185"/>
        <source>Your computer runs on battery. Plug in the charger for the best performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="189"/>
        <source>Low disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../plr.qml" line="190"/>
        <source>Free some space on the disk that holds the media folder, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
