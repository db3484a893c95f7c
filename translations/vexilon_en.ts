<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>exercise::Exercise</name>
    <message numerus="yes">
        <source>%n answer(s) wrong.</source>
        <translation>
            <numerusform>%n answer wrong.</numerusform>
            <numerusform>%n answers wrong.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>exercise::Explanation</name>
    <message numerus="yes">
        <source>It settles after %n gate delay(s), in %1 alone.</source>
        <translation>
            <numerusform>It settles after %n gate delay, in %1 alone.</numerusform>
            <numerusform>It settles after %n gate delays, in %1 alone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It settles after %n gate delay(s): the change walks from %1 to %2.</source>
        <translation>
            <numerusform>It settles after %n gate delay: the change walks from %1 to %2.</numerusform>
            <numerusform>It settles after %n gate delays: the change walks from %1 to %2.</numerusform>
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
