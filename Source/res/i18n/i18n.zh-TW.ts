<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check for updates</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Memory</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Audio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speaker</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Windows default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Microphone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Camera</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrBootScreen</name>
        <message>
            <source>Starting Android…</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Something went wrong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Okay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device profile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Phone model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mobile network</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Custom brand</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Custom model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Root access</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable root access</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Full screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Esc key</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vibration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>On</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>System language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notifications</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the side bar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sharing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Allow ads</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Media folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Where screenshots and recordings are saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Display</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Game settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preferences</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Phone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shortcuts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Advanced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Full screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Home</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Back</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recent apps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rotate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shake</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volume up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volume down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Screenshot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Record the screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Record a moment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open the media folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install an APK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open sync operations</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set the location</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Translate the screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free memory</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Middle button</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mouse button1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mouse button2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Press keys</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrSideBar</name>
        <message>
            <source>View it from here.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Memory trimmed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Screen recording</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The controls editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Game controls on</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Game controls off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Full screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Controls editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install APK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Screenshot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Screen recording is not available in this version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Media manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rotate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shake</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Trim memory</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The macro recorder is not available in this version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrTopBar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minimize</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Maximize</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disk space</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free up disk space</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free up space</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Backup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Back up and restore</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Back up</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mute</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>View Article</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to launch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check FAQ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recommended</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Learn more</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>View article</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exit %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Repair now</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Report a problem</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low disk space</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Okay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low memory</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Know More</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Continue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ok</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error starting %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Read article</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next month</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> (portrait)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> (custom)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resolution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Display resolution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Custom resolutions are not available in this version yet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pixel density</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Player</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Interface scale</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graphics engine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Performance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compatibility</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ASTC textures</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software decoding</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Player</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Interface renderer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 core</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 cores</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 MB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Processor and memory</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CPU allocation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Memory allocation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Frame rate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable VSync</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Changes saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save changes</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Raw mode is on</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The engine runs without hardware virtualization, so games may run slowly. Turn on virtualization in your computer's firmware settings for the best performance.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ok</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Press %1 to look around</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Later</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The macro recorder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The media manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Instance sync</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Screen translation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The store window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low disk space</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free some space on the disk that holds the media folder, then try again.</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
