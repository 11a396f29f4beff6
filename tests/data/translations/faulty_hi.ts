<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Texts</name>
    <message>
        <source>Refresh Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wicket: %1</source>
        <translation>विकेट</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लिखा नहीं जा सका: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Matches</source>
        <translation>
            <numerusform>%n मैच</numerusform>
            <numerusform>मैच</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation type="vanished">विंडो छिपाएँ</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation type="obsolete">विंडो दिखाएँ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
</context>
</TS>
