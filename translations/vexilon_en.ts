<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>exercise::Exercise</name>
    <message numerus="yes">
        <source>%n output(s) wrong.</source>
        <translation>
            <numerusform>%n output wrong.</numerusform>
            <numerusform>%n outputs wrong.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>levels::Ripple</name>
    <message numerus="yes">
        <source>settled after %n gate delays</source>
        <translation>
            <numerusform>settled after %n gate delay</numerusform>
            <numerusform>settled after %n gate delays</numerusform>
        </translation>
    </message>
</context>
</TS>
