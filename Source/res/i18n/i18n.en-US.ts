<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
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
        <location filename="../UiToast.qml" line="62"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
