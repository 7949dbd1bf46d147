<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="test.plain">
        <source>No parameters</source>
        <translation>No parameters</translation>
    </message>
    <message id="test.one">
        <source>Hello {0}!</source>
        <translation>Hello {0}!</translation>
    </message>
    <message id="test.two">
        <source>{1} before {0}, {0} again</source>
        <translation>{1} before {0}, {0} again</translation>
    </message>
    <message id="test.notplaceholders">
        <source>{} {x} {1a} {-1} {٣} {99999999999} {0</source>
        <translation>{} {x} {1a} {-1} {٣} {99999999999} {0</translation>
    </message>
    <message id="test.adjacent">
        <source>{{0}} {0}{1}{0}</source>
        <translation>{{0}} {0}{1}{0}</translation>
    </message>
</context>
</TS>
