<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>KeySheet</name>
    <message>
        <source>Keys and views</source>
        <translation>Tasten und Ansichten</translation>
    </message>
    <message>
        <source>Each button opens its circuit in a window of its own; F1 there lists that window&apos;s keys.</source>
        <translation>Jede Schaltfläche öffnet ihre Schaltung in einem eigenen Fenster; F1 zeigt dort dessen Tasten.</translation>
    </message>
    <message>
        <source>Keys and views…</source>
        <translation>Tasten und Ansichten…</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>TfAddSub4f</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃, M toggles the switch M; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Die Tasten 0, 1, 2 und 3 schalten die Schalter A₀ bis A₃ um, M schaltet den Schalter M um; Esc schließt das Fenster. Strg+Plus und Strg+Minus zoomen, Strg+0 stellt die Standardgröße wieder her, F11 zeigt das Fenster im Vollbild; Strg+C kopiert ein Bild der Schaltung, Strg+S speichert eines. L zeigt die Signalpegel auf den Leitungen, R lässt dann den Übertrag Gatterlaufzeit für Gatterlaufzeit durchlaufen, und T und Umschalt+T gehen die Gatter durch, jedes mit seiner Wahrheitstabelle. Ein Rechtsklick öffnet ein Menü mit diesen Befehlen.</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer</source>
        <translation>4-Bit-Inkrementierer/Dekrementierer</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer, based on a 4-bit adder-subtractor.</source>
        <translation>4-Bit-Inkrementierer/Dekrementierer aus einem 4-Bit-Addierer/Subtrahierer.</translation>
    </message>
    <message>
        <source>4-bit binary addition:</source>
        <translation>4-Bit-Binäraddition:</translation>
    </message>
    <message>
        <source>Input and addition result: Unsigned binary numbers.</source>
        <translation>Eingabe und Summe: vorzeichenlose Dualzahlen.</translation>
    </message>
    <message>
        <source>Subtraction result: Signed or unsigned (-&gt; Cout LED).</source>
        <translation>Differenz: mit oder ohne Vorzeichen (-&gt; LED Cout).</translation>
    </message>
    <message>
        <source>Diagram:</source>
        <translation>Schaltbild:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Klicken Sie auf die Schalter, um die Eingänge unter Spannung zu setzen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfAdder4f</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Die Tasten 0, 1, 2 und 3 schalten die Schalter A₀ bis A₃ um; Esc schließt das Fenster. Strg+Plus und Strg+Minus zoomen, Strg+0 stellt die Standardgröße wieder her, F11 zeigt das Fenster im Vollbild; Strg+C kopiert ein Bild der Schaltung, Strg+S speichert eines. L zeigt die Signalpegel auf den Leitungen, R lässt dann den Übertrag Gatterlaufzeit für Gatterlaufzeit durchlaufen, und T und Umschalt+T gehen die Gatter durch, jedes mit seiner Wahrheitstabelle. Ein Rechtsklick öffnet ein Menü mit diesen Befehlen.</translation>
    </message>
    <message>
        <source>4-bit incrementer</source>
        <translation>4-Bit-Inkrementierer</translation>
    </message>
    <message>
        <source>4-bit binary incrementer, based on a 4-bit full-adder.</source>
        <translation>4-Bit-Binärinkrementierer aus einem 4-Bit-Volladdierer.</translation>
    </message>
    <message>
        <source>4-bit binary addition:</source>
        <translation>4-Bit-Binäraddition:</translation>
    </message>
    <message>
        <source>Input and result: Unsigned binary numbers.</source>
        <translation>Eingabe und Ergebnis: vorzeichenlose Dualzahlen.</translation>
    </message>
    <message>
        <source>4-bit full-adder IC</source>
        <translation>4-Bit-Volladdierer-IC</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Klicken Sie auf die Schalter, um die Eingänge unter Spannung zu setzen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfAdder4fCt</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Die Tasten 0, 1, 2 und 3 schalten die Schalter A₀ bis A₃ um; Esc schließt das Fenster. Strg+Plus und Strg+Minus zoomen, Strg+0 stellt die Standardgröße wieder her, F11 zeigt das Fenster im Vollbild; Strg+C kopiert ein Bild der Schaltung, Strg+S speichert eines. L zeigt die Signalpegel auf den Leitungen, R lässt dann den Übertrag Gatterlaufzeit für Gatterlaufzeit durchlaufen, und T und Umschalt+T gehen die Gatter durch, jedes mit seiner Wahrheitstabelle. Ein Rechtsklick öffnet ein Menü mit diesen Befehlen.</translation>
    </message>
    <message>
        <source>4-bit incrementer</source>
        <translation>4-Bit-Inkrementierer</translation>
    </message>
    <message>
        <source>4-bit binary incrementer, contraction of a 4-bit full-adder.</source>
        <translation>4-Bit-Binärinkrementierer, vereinfacht aus einem 4-Bit-Volladdierer.</translation>
    </message>
    <message>
        <source>4-bit binary increment:</source>
        <translation>4-Bit-Inkrementierung:</translation>
    </message>
    <message>
        <source>Input and result: Unsigned binary numbers.</source>
        <translation>Eingabe und Ergebnis: vorzeichenlose Dualzahlen.</translation>
    </message>
    <message>
        <source>4-bit adder contraction:</source>
        <translation>Vereinfachter 4-Bit-Addierer:</translation>
    </message>
    <message>
        <source>1-bit addition general formulae:
  Si = Ai ⊕ Bi ⊕ Ci
  Ci+1 = Ai·Bi + Ai·Ci + Bi·Ci
For S0, B0 = 1 and C0 = 0:
  S0 =  A0 ⊕ 1 ⊕ 0 = Ā0
  C1 = A0·1 + A0·0 + 1·0 = A0
For S1 and following, Bi = 0:
  Si = Ai ⊕ 0 ⊕ Ci = Ai ⊕ Ci
  Ci+1 = Ai·0 + Ai·Ci + 0·Ci =  Ai·Ci</source>
        <translation>Volladdierer allgemein:
  Si = Ai ⊕ Bi ⊕ Ci
  Ci+1 = Ai·Bi + Ai·Ci + Bi·Ci
Für S0 gilt B0 = 1, C0 = 0:
  S0 =  A0 ⊕ 1 ⊕ 0 = Ā0
  C1 = A0·1 + A0·0 + 1·0 = A0
Ab S1 gilt Bi = 0:
  Si = Ai ⊕ 0 ⊕ Ci = Ai ⊕ Ci
  Ci+1 = Ai·0 + Ai·Ci + 0·Ci =  Ai·Ci</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Klicken Sie auf die Schalter, um die Eingänge unter Spannung zu setzen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfIncDec</name>
    <message>
        <source>Binary incrementers and decrementers</source>
        <translation>Binäre Inkrementierer und Dekrementierer</translation>
    </message>
    <message>
        <source>Binary incrementers and decrementers made with logic gates.</source>
        <translation>Binäre Inkrementierer und Dekrementierer aus Logikgattern.</translation>
    </message>
    <message>
        <source>4-bit incrementer.
==================

A 4-bit incrementer can be implemented by using a 4-bit full-adder, with B₀ connected to +Vs and B₁, B₂, B₃ to 0V.</source>
        <translation>4-Bit-Inkrementierer.
=====================

Ein 4-Bit-Inkrementierer lässt sich mit einem 4-Bit-Volladdierer aufbauen, bei dem B₀ an +Vs und B₁, B₂, B₃ an 0V liegen.</translation>
    </message>
    <message>
        <source>4-bit incrementer</source>
        <translation>4-Bit-Inkrementierer</translation>
    </message>
    <message>
        <source>4-bit incrementer (Contraction).
================================

Another way to create a binary incrementer, is to contract a 4-bit full-adder based on initial inputs and/or unused outputs. The simplest procedure to do this, is to consider the boolean equations of the adder, setting the input B to the fixed value 0001 and contracting the equations, based on boolean algebra.</source>
        <translation>4-Bit-Inkrementierer (vereinfacht).
===================================

Ein binärer Inkrementierer lässt sich auch gewinnen, indem man einen 4-Bit-Volladdierer anhand fester Eingänge und/oder nicht benutzter Ausgänge vereinfacht. Am einfachsten geht man von den booleschen Gleichungen des Addierers aus, setzt den Eingang B fest auf 0001 und vereinfacht die Gleichungen mit der booleschen Algebra.</translation>
    </message>
    <message>
        <source>4-bit incrementer (contraction)</source>
        <translation>Inkrementierer (vereinfacht)</translation>
    </message>
    <message>
        <source>4-bit decrementer.
==================

A 4-bit decrementer can be implemented by using a 4-bit full-subtractor, with B₀ connected to +Vs and B₁, B₂, B₃ to 0V. Remember, that Cout indicates the polarity of the result (Cout = logic 1, meaning a positive binary).</source>
        <translation>4-Bit-Dekrementierer.
=====================

Ein 4-Bit-Dekrementierer lässt sich mit einem 4-Bit-Vollsubtrahierer aufbauen, bei dem B₀ an +Vs und B₁, B₂, B₃ an 0V liegen. Beachten Sie: Cout zeigt das Vorzeichen des Ergebnisses an (Cout = logisch 1 heißt: positive Dualzahl).</translation>
    </message>
    <message>
        <source>4-bit decrementer</source>
        <translation>4-Bit-Dekrementierer</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer.
==============================

A 4-bit incrementer-decrementer can be implemented by using a 4-bit full-adder-subtractor, with B₀ connected to +Vs and B₁, B₂, B₃ to 0V. The circuit is capable of both incrementation and decrementation of binary numbers, the operation performed depending upon the binary value of the control signal M.
S₃ S₂ S₁ S₀ represent the result of an incrementation (A+1), if M = 0, the result of a decrementation (A-1), if M = 1. Cout represents the incrementation carry, if M = 0 resp. the polarity of the result, if M = 1.</source>
        <translation>4-Bit-Inkrementierer/Dekrementierer.
====================================

Ein solcher lässt sich mit einem 4-Bit-Volladdierer/-subtrahierer aufbauen, bei dem B₀ an +Vs und B₁, B₂, B₃ an 0V liegen. Die Schaltung kann Dualzahlen inkrementieren und dekrementieren; welche Operation, bestimmt der Wert des Steuersignals M.
S₃ S₂ S₁ S₀ sind bei M = 0 das Ergebnis der Inkrementierung (A+1), bei M = 1 das der Dekrementierung (A-1). Cout ist bei M = 0 der Übertrag, bei M = 1 das Vorzeichen des Ergebnisses.</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer</source>
        <translation>Inkrementierer/Dekrementierer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Vexilon</translation>
    </message>
</context>
<context>
    <name>TfSubtractor4f</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Die Tasten 0, 1, 2 und 3 schalten die Schalter A₀ bis A₃ um; Esc schließt das Fenster. Strg+Plus und Strg+Minus zoomen, Strg+0 stellt die Standardgröße wieder her, F11 zeigt das Fenster im Vollbild; Strg+C kopiert ein Bild der Schaltung, Strg+S speichert eines. L zeigt die Signalpegel auf den Leitungen, R lässt dann den Übertrag Gatterlaufzeit für Gatterlaufzeit durchlaufen, und T und Umschalt+T gehen die Gatter durch, jedes mit seiner Wahrheitstabelle. Ein Rechtsklick öffnet ein Menü mit diesen Befehlen.</translation>
    </message>
    <message>
        <source>4-bit decrementer</source>
        <translation>4-Bit-Dekrementierer</translation>
    </message>
    <message>
        <source>4-bit binary decrementer, based on a 4-bit full-subtractor.</source>
        <translation>4-Bit-Binärdekrementierer aus einem 4-Bit-Vollsubtrahierer.</translation>
    </message>
    <message>
        <source>4-bit binary subtraction:</source>
        <translation>4-Bit-Binärsubtraktion:</translation>
    </message>
    <message>
        <source>Input: Unsigned binary numbers.</source>
        <translation>Eingabe: vorzeichenlose Dualzahlen.</translation>
    </message>
    <message>
        <source>Result: Signed or unsigned (-&gt; Cout LED).</source>
        <translation>Ergebnis: mit oder ohne Vorzeichen (-&gt; LED Cout).</translation>
    </message>
    <message>
        <source>Block diagram:</source>
        <translation>Blockschaltbild:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Klicken Sie auf die Schalter, um die Eingänge unter Spannung zu setzen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>accessibility::AccessibleControl</name>
    <message>
        <source>%1, closed</source>
        <translation>%1, geschlossen</translation>
    </message>
    <message>
        <source>%1, open</source>
        <translation>%1, offen</translation>
    </message>
    <message>
        <source>%1, lit</source>
        <translation>%1, leuchtet</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <translation>%1, dunkel</translation>
    </message>
</context>
<context>
    <name>addsub4f::TfAddSub4f</name>
    <message>
        <source>4 bits binary SUBTRACTION:</source>
        <translation>Binäre 4-Bit-SUBTRAKTION:</translation>
    </message>
    <message>
        <source>4 bits binary ADDITION:</source>
        <translation>Binäre 4-Bit-ADDITION:</translation>
    </message>
</context>
<context>
    <name>circuits::CircuitWindow</name>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Zahl 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Zahl 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <translation>Zweierkompl.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>DEZ</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Schalter %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>M %1 → %2 at A %3</source>
        <translation>M %1 → %2 bei A %3</translation>
    </message>
    <message>
        <source>A %1 → %2</source>
        <translation>A %1 → %2</translation>
    </message>
    <message>
        <source>incrementer</source>
        <translation>Inkrementierer</translation>
    </message>
    <message>
        <source>incrementer-contraction</source>
        <translation>Inkrementierer vereinfacht</translation>
    </message>
    <message>
        <source>decrementer</source>
        <translation>Dekrementierer</translation>
    </message>
    <message>
        <source>incrementer-decrementer</source>
        <translation>Inkrementierer-Dekrementierer</translation>
    </message>
</context>
<context>
    <name>common::GateKind</name>
    <message>
        <source>Full adder</source>
        <translation>Volladdierer</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>UND-Gatter</translation>
    </message>
    <message>
        <source>XOR gate</source>
        <translation>XOR-Gatter</translation>
    </message>
    <message>
        <source>NOT gate</source>
        <translation>NICHT-Gatter</translation>
    </message>
    <message>
        <source>%1 gate</source>
        <translation>%1-Gatter</translation>
    </message>
    <message>
        <source>Full adder %1</source>
        <translation>Volladdierer %1</translation>
    </message>
</context>
<context>
    <name>exercise::Exercise</name>
    <message>
        <source>Exercise: predict the outputs</source>
        <translation>Übung: die Ausgänge vorhersagen</translation>
    </message>
    <message>
        <source>Next task</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>Check the answers</source>
        <translation>Antworten prüfen</translation>
    </message>
    <message>
        <source>Task %1: %2</source>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>Say for every covered output whether it is lit or dark first.</source>
        <translation>Geben Sie zuerst für jeden verdeckten Ausgang an, ob er leuchtet oder dunkel ist.</translation>
    </message>
    <message>
        <source>All right.</source>
        <translation>Alles richtig.</translation>
    </message>
    <message>
        <source>Say for every covered output whether it is lit or dark, and give the gate delays, first.</source>
        <translation>Geben Sie zuerst für jeden verdeckten Ausgang an, ob er leuchtet oder dunkel ist, und die Gatterlaufzeiten.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) wrong.</source>
        <translation>
            <numerusform>%n Antwort falsch.</numerusform>
            <numerusform>%n Antworten falsch.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click each ? to answer lit (1) or dark (0), give the gate delays, then check (Enter).</source>
        <translation>Klicken Sie auf jedes ?, um leuchtend (1) oder dunkel (0) anzugeben, geben Sie die Gatterlaufzeiten an und prüfen Sie dann (Eingabe).</translation>
    </message>
    <message>
        <source>Click each ? to answer lit (1) or dark (0), then check (Enter).</source>
        <translation>Klicken Sie auf jedes ?, um leuchtend (1) oder dunkel (0) anzugeben, und prüfen Sie dann (Eingabe).</translation>
    </message>
</context>
<context>
    <name>exercise::ExercisePanel</name>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Next task</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>Gate delays until it settles:</source>
        <translation>Gatterlaufzeiten bis zum stabilen Zustand:</translation>
    </message>
</context>
<context>
    <name>exercise::Explanation</name>
    <message>
        <source>%1 is %2: %3 inverts %4 = %5.</source>
        <translation>%1 ist %2: %3 invertiert %4 = %5.</translation>
    </message>
    <message>
        <source>%1 is %2: %3 gives %4 %5 %6 = %7 %5 %8 = %2.</source>
        <translation>%1 ist %2: %3 bildet %4 %5 %6 = %7 %5 %8 = %2.</translation>
    </message>
    <message>
        <source>%1 is %2: %3 adds %4 = %5, %6 = %7 and %8 = %9, which is binary %10, so %11 = %12 and %13 = %14.</source>
        <translation>%1 ist %2: %3 addiert %4 = %5, %6 = %7 und %8 = %9, binär %10, also %11 = %12 und %13 = %14.</translation>
    </message>
    <message>
        <source>It settles at once: no gate&apos;s output changes.</source>
        <translation>Die Schaltung ist sofort stabil: kein Gatterausgang ändert sich.</translation>
    </message>
    <message numerus="yes">
        <source>It settles after %n gate delay(s), in %1 alone.</source>
        <translation>
            <numerusform>Nach %n Gatterlaufzeit ist die Schaltung stabil; die Änderung bleibt in %1.</numerusform>
            <numerusform>Nach %n Gatterlaufzeiten ist die Schaltung stabil; die Änderung bleibt in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It settles after %n gate delay(s): the change walks from %1 to %2.</source>
        <translation>
            <numerusform>Nach %n Gatterlaufzeit ist die Schaltung stabil: die Änderung läuft von %1 bis %2.</numerusform>
            <numerusform>Nach %n Gatterlaufzeiten ist die Schaltung stabil: die Änderung läuft von %1 bis %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>exercise::OutputCover</name>
    <message>
        <source>%1: right, it is %2</source>
        <translation>%1: richtig, der Wert ist %2</translation>
    </message>
    <message>
        <source>%1: wrong, it is %2</source>
        <translation>%1: falsch, der Wert ist %2</translation>
    </message>
    <message>
        <source>%1: covered, not answered</source>
        <translation>%1: verdeckt, nicht beantwortet</translation>
    </message>
    <message>
        <source>%1: covered, answered lit</source>
        <translation>%1: verdeckt, Antwort: leuchtet</translation>
    </message>
    <message>
        <source>%1: covered, answered dark</source>
        <translation>%1: verdeckt, Antwort: dunkel</translation>
    </message>
    <message>
        <source>Click to say whether %1 is lit or dark</source>
        <translation>Klicken, um anzugeben, ob %1 leuchtet oder dunkel ist</translation>
    </message>
</context>
<context>
    <name>incdec::TfIncDec</name>
    <message>
        <source>Electronics simulation.
Using logic gates to make binary incrementer and decrementer circuits.

Version 1.0, written by the Vexilon developers, 2026.</source>
        <translation>Elektroniksimulation.
Binäre Inkrementierer und Dekrementierer aus Logikgattern.

Version 1.0, geschrieben von den Vexilon-Entwicklern, 2026.</translation>
    </message>
    <message>
        <source>About &quot;%1&quot;</source>
        <translation>Über „%1“</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Opening a circuit</source>
        <translation>Eine Schaltung öffnen</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>move between the main window&apos;s four buttons</source>
        <translation>wechseln zwischen den vier Schaltflächen des Hauptfensters</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>opens the circuit of the focused button</source>
        <translation>öffnet die Schaltung der gewählten Schaltfläche</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>toggle the switches A₀ to A₃, as a click does</source>
        <translation>schalten die Schalter A₀ bis A₃ um, wie ein Klick</translation>
    </message>
    <message>
        <source>toggles the mode switch M</source>
        <translation>schaltet den Betriebsartschalter M um</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>closes the window (in full screen, leaves it first)</source>
        <translation>schließt das Fenster (verlässt zuerst das Vollbild)</translation>
    </message>
    <message>
        <source>shows the window&apos;s keys and views; F1 or Escape closes them</source>
        <translation>zeigt die Tasten und Ansichten des Fensters; F1 oder Esc schließt sie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Strg+Plus, Strg+Minus</translation>
    </message>
    <message>
        <source>zoom in and out in steps (or Ctrl and the mouse wheel)</source>
        <translation>vergrößern und verkleinern in Stufen (oder Strg und Mausrad)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Strg+0</translation>
    </message>
    <message>
        <source>returns to the screen&apos;s own size</source>
        <translation>zurück zur Standardgröße</translation>
    </message>
    <message>
        <source>full screen, the drawing as large as fits, and back</source>
        <translation>Vollbild, die Zeichnung so groß wie möglich, und zurück</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>copies a picture of the circuit</source>
        <translation>kopiert ein Bild der Schaltung</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signale</translation>
    </message>
    <message>
        <source>shows the signal level of every wire</source>
        <translation>zeigt den Signalpegel jeder Leitung</translation>
    </message>
    <message>
        <source>with the levels shown, the carry ripples a gate delay at a time</source>
        <translation>bei angezeigten Pegeln läuft der Übertrag Gatterlaufzeit für Gatterlaufzeit durch</translation>
    </message>
    <message>
        <source>T, Shift+T</source>
        <translation>T, Umschalt+T</translation>
    </message>
    <message>
        <source>walk the gates, each with its truth table</source>
        <translation>gehen die Gatter durch, jedes mit seiner Wahrheitstabelle</translation>
    </message>
    <message>
        <source>shows the last changes as a timing diagram; D or Escape closes it</source>
        <translation>zeigt die letzten Änderungen als Impulsdiagramm; D oder Esc schließt es</translation>
    </message>
    <message>
        <source>Stepping</source>
        <translation>Einzelschritte</translation>
    </message>
    <message>
        <source>with the levels shown, pauses the ripple and goes on, or shows the change again</source>
        <translation>bei angezeigten Pegeln: hält den Durchlauf an und setzt ihn fort oder zeigt die Änderung erneut</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Links, Rechts</translation>
    </message>
    <message>
        <source>with the levels shown, one gate delay back or forward</source>
        <translation>bei angezeigten Pegeln eine Gatterlaufzeit zurück oder vor</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>with the levels shown, to the change and to the settled circuit</source>
        <translation>bei angezeigten Pegeln zur Änderung und zum stabilen Zustand</translation>
    </message>
    <message>
        <source> (incrementer-decrementer)</source>
        <translation> (Inkrementierer/Dekrementierer)</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>an exercise: the outputs covered, to be predicted; E or Escape ends it</source>
        <translation>eine Übung: die Ausgänge verdeckt, zum Vorhersagen; E oder Esc beendet sie</translation>
    </message>
    <message>
        <source>in the exercise, the next task (a click on a switch sets one too)</source>
        <translation>in der Übung die nächste Aufgabe (auch ein Klick auf einen Schalter stellt eine)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>in the exercise, checks the outputs clicked lit or dark, and explains</source>
        <translation>in der Übung: prüft die als leuchtend oder dunkel angeklickten Ausgänge und erklärt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Strg+E</translation>
    </message>
    <message>
        <source>writes the circuit as Verilog, with a testbench of the last change</source>
        <translation>schreibt die Schaltung als Verilog, mit einer Testbench der letzten Änderung</translation>
    </message>
    <message>
        <source>saves a picture of the circuit as PNG or SVG, or a PDF handout</source>
        <translation>speichert ein Bild der Schaltung als PNG oder SVG, oder ein PDF-Handout</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Strg+P</translation>
    </message>
    <message>
        <source>prints the circuit as a handout, with a preview</source>
        <translation>druckt die Schaltung als Handout, mit Vorschau</translation>
    </message>
</context>
<context>
    <name>levels::ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Verilog of the last change…</source>
        <translation>Verilog der letzten Änderung…</translation>
    </message>
    <message>
        <source>Verilog of every change…</source>
        <translation>Verilog aller Änderungen…</translation>
    </message>
    <message>
        <source>Waveforms (VCD)…</source>
        <translation>Signalverläufe (VCD)…</translation>
    </message>
    <message>
        <source>Export Verilog</source>
        <translation>Verilog exportieren</translation>
    </message>
    <message>
        <source>Verilog source (*.v)</source>
        <translation>Verilog-Quelltext (*.v)</translation>
    </message>
    <message>
        <source>Export waveforms</source>
        <translation>Signalverläufe exportieren</translation>
    </message>
    <message>
        <source>There is no change to write yet: click a switch first.</source>
        <translation>Noch keine Änderung zum Schreiben: Klicken Sie zuerst auf einen Schalter.</translation>
    </message>
    <message>
        <source>Value change dump (*.vcd)</source>
        <translation>Value Change Dump (*.vcd)</translation>
    </message>
    <message>
        <source>The file could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Die Datei konnte nicht unter „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>levels::GateTables</name>
    <message>
        <source>Next gate&apos;s truth table</source>
        <translation>Wahrheitstabelle des nächsten Gatters</translation>
    </message>
    <message>
        <source>Previous gate&apos;s truth table</source>
        <translation>Wahrheitstabelle des vorigen Gatters</translation>
    </message>
</context>
<context>
    <name>levels::HandoutPages</name>
    <message>
        <source>Truth tables of its gates</source>
        <translation>Wahrheitstabellen seiner Gatter</translation>
    </message>
    <message>
        <source>Timing diagram of the last changes</source>
        <translation>Impulsdiagramm der letzten Änderungen</translation>
    </message>
</context>
<context>
    <name>levels::Ripple</name>
    <message numerus="yes">
        <source>settled after %n gate delays</source>
        <translation>
            <numerusform>stabil nach %n Gatterlaufzeit</numerusform>
            <numerusform>stabil nach %n Gatterlaufzeiten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>levels::RippleCaption</name>
    <message>
        <source>gate delay %1, paused</source>
        <translation>Gatterlaufzeit %1, angehalten</translation>
    </message>
    <message>
        <source>gate delay %1</source>
        <translation>Gatterlaufzeit %1</translation>
    </message>
</context>
<context>
    <name>levels::SignalActions</name>
    <message>
        <source>Signal levels</source>
        <translation>Signalpegel</translation>
    </message>
    <message>
        <source>Carry ripple</source>
        <translation>Übertragsdurchlauf</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <translation>Impulsdiagramm</translation>
    </message>
    <message>
        <source>Pause or replay the ripple</source>
        <translation>Durchlauf anhalten oder wiederholen</translation>
    </message>
    <message>
        <source>One gate delay back</source>
        <translation>Eine Gatterlaufzeit zurück</translation>
    </message>
    <message>
        <source>One gate delay forward</source>
        <translation>Eine Gatterlaufzeit vor</translation>
    </message>
    <message>
        <source>To the change</source>
        <translation>Zur Änderung</translation>
    </message>
    <message>
        <source>To the settled circuit</source>
        <translation>Zum stabilen Zustand</translation>
    </message>
    <message>
        <source>Step the ripple</source>
        <translation>Einzelschritte</translation>
    </message>
    <message>
        <source>%1 ms per gate delay</source>
        <translation>%1 ms je Gatterlaufzeit</translation>
    </message>
    <message>
        <source>%1 s per gate delay</source>
        <translation>%1 s je Gatterlaufzeit</translation>
    </message>
    <message>
        <source>%1 — turn the signal levels on first</source>
        <translation>%1 – zuerst die Signalpegel einschalten</translation>
    </message>
</context>
<context>
    <name>levels::SignalView</name>
    <message>
        <source> Signal levels are shown: wires at logic 1 are vermilion.</source>
        <translation> Die Signalpegel werden angezeigt: Leitungen auf logisch 1 sind zinnoberrot.</translation>
    </message>
    <message>
        <source> The carry ripples one gate delay at a time.</source>
        <translation> Der Übertrag läuft Gatterlaufzeit für Gatterlaufzeit durch.</translation>
    </message>
    <message>
        <source>Press L to show the signal levels first</source>
        <translation>Zuerst L drücken, um die Signalpegel zu zeigen</translation>
    </message>
</context>
<context>
    <name>levels::TimingDiagram</name>
    <message>
        <source>Timing diagram — %1</source>
        <translation>Impulsdiagramm – %1</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <translation>Impulsdiagramm</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No change yet: each click of a switch is drawn here.</source>
        <translation>Noch keine Änderung: Jeder Klick auf einen Schalter wird hier gezeichnet.</translation>
    </message>
    <message>
        <source>The last changes, newest first: %1.</source>
        <translation>Die letzten Änderungen, die neueste zuerst: %1.</translation>
    </message>
    <message>
        <source>Click a switch: each change is drawn here, gate delay by gate delay.</source>
        <translation>Klicken Sie auf einen Schalter: Jede Änderung wird hier gezeichnet, Gatterlaufzeit für Gatterlaufzeit.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>gate delay</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>gate delay %1</source>
        <translation>Gatterlaufzeit %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>timing</source>
        <translation>Impulsdiagramm</translation>
    </message>
</context>
<context>
    <name>pictures::FilesInLanguage</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>pictures::HandoutDialog</name>
    <message>
        <source>Print — %1</source>
        <translation>Drucken — %1</translation>
    </message>
    <message>
        <source>The handout holds</source>
        <translation>Das Handout enthält</translation>
    </message>
    <message>
        <source>The circuit as it stands</source>
        <translation>Die Schaltung im jetzigen Zustand</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Als PDF &amp;speichern…</translation>
    </message>
    <message>
        <source>Save handout</source>
        <translation>Handout speichern</translation>
    </message>
</context>
<context>
    <name>pictures::PictureFileDialog</name>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, and pictures are not saved through links</source>
        <translation>es ist eine Verknüpfung auf „%1“, und Bilder werden nicht über Verknüpfungen gespeichert</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>A file name with a double quote (&quot;) cannot be used here. Choose another name.</source>
        <translation>Ein Dateiname mit einem doppelten Anführungszeichen (&quot;) kann hier nicht verwendet werden. Bitte einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2. Choose another name.</source>
        <translation>Das Bild kann nicht als „%1“ gespeichert werden: %2. Bitte einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, and files are not saved through links</source>
        <translation>es ist eine Verknüpfung auf „%1“, und Dateien werden nicht über Verknüpfungen gespeichert</translation>
    </message>
    <message>
        <source>The file cannot be saved as &quot;%1&quot;: %2. Choose another name.</source>
        <translation>Die Datei kann nicht als „%1“ gespeichert werden: %2. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>PDF handout (*.pdf)</source>
        <translation>PDF-Handout (*.pdf)</translation>
    </message>
</context>
<context>
    <name>pictures::Worksheet</name>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Das Bild konnte nicht unter „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Worksheet: the outputs and the result left blank</source>
        <translation>Arbeitsblatt: Ausgänge und Ergebnis leer gelassen</translation>
    </message>
</context>
<context>
    <name>schematic::TruthTable</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 truth table, %2 to %3: %4.</source>
        <translation>Wahrheitstabelle %1, %2 nach %3: %4.</translation>
    </message>
    <message>
        <source> Now %1.</source>
        <translation> Jetzt %1.</translation>
    </message>
    <message>
        <source>%1 gives %2 (now)</source>
        <translation>%1 ergibt %2 (jetzt)</translation>
    </message>
    <message>
        <source>%1 gives %2</source>
        <translation>%1 ergibt %2</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Usage: vexilon [options] [Qt options]
Teaches how binary incrementers and decrementers are built from logic gates:
four 4-bit circuits drawn as schematics and evaluated at gate level on every
click.

</source>
        <translation>Aufruf: vexilon [Optionen] [Qt-Optionen]
Zeigt, wie binäre Inkrementierer und Dekrementierer aus Logikgattern aufgebaut
sind: vier 4-Bit-Schaltungen als Schaltpläne, bei jedem Klick auf Gatterebene
ausgewertet.

</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help         print this help and exit
  -v, --version      print the version and exit
  --language CODE    speak the language CODE (%1) instead of
                     the system&apos;s
  --reset-settings   forget the zoom and the signal levels kept from the
                     last run, and start as the program first did
  --export-verilog WINDOW FILE
                     write the circuit of WINDOW as Verilog, with a
                     testbench of every single-switch change
  --export-vcd WINDOW FILE
                     write the program&apos;s own waveforms of those changes
                     as a VCD; WINDOW is one of incrementer,
                     incrementer-contraction, decrementer and
                     incrementer-decrementer
Qt&apos;s own options (-platform, -style, ...) work as in every Qt program.
</source>
        <translation>
Optionen:
  -h, --help         diese Hilfe ausgeben und beenden
  -v, --version      die Version ausgeben und beenden
  --language CODE    in der Sprache CODE (%1) statt in der des
                     Systems sprechen
  --reset-settings   den vom letzten Lauf gemerkten Zoom und die Signalpegel
                     vergessen und wie beim ersten Start beginnen
  --export-verilog WINDOW FILE
                     die Schaltung von WINDOW als Verilog schreiben, mit
                     einer Testbench jeder Änderung eines einzelnen Schalters
  --export-vcd WINDOW FILE
                     die eigenen Signalverläufe des Programms für diese
                     Änderungen als VCD schreiben; WINDOW ist incrementer,
                     incrementer-contraction, decrementer oder
                     incrementer-decrementer
Qts eigene Optionen (-platform, -style, ...) wirken wie in jedem Qt-Programm.
</translation>
    </message>
</context>
<context>
    <name>widgets::Picture</name>
    <message>
        <source>Full</source>
        <translation>Voll-</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>addierer</translation>
    </message>
    <message>
        <source>Number A</source>
        <translation>Zahl A</translation>
    </message>
    <message>
        <source>Number B</source>
        <translation>Zahl B</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Result of subtraction</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>4 bit parallel binary adder</source>
        <translation>4-Bit-Paralleladdierer</translation>
    </message>
    <message>
        <source>1’s</source>
        <translation>Einer-</translation>
    </message>
    <message>
        <source>complement</source>
        <translation>komplement</translation>
    </message>
    <message>
        <source>of B</source>
        <translation>von B</translation>
    </message>
</context>
<context>
    <name>widgets::Tips</name>
    <message>
        <source>%1 in decimal</source>
        <translation>%1 dezimal</translation>
    </message>
    <message>
        <source>%1 in binary: the carry, weight %2</source>
        <translation>%1 binär: der Übertrag, Stellenwert %2</translation>
    </message>
    <message>
        <source>%1 in binary: bit %2, weight %3</source>
        <translation>%1 binär: Bit %2, Stellenwert %3</translation>
    </message>
    <message>
        <source>%1 — click, or press %2</source>
        <translation>%1 – klicken oder %2 drücken</translation>
    </message>
    <message>
        <source>%1 — lit: logic 1</source>
        <translation>%1 – leuchtet: logisch 1</translation>
    </message>
    <message>
        <source>%1 — dark: logic 0</source>
        <translation>%1 – dunkel: logisch 0</translation>
    </message>
</context>
<context>
    <name>windowing::Zoom</name>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Standardgröße</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>%1 % would not fit this screen: shown at %2 %</source>
        <translation>%1 % passt nicht auf diesen Bildschirm: angezeigt mit %2 %</translation>
    </message>
    <message>
        <source>Zoom acts on the window: F11 leaves full screen</source>
        <translation>Der Zoom wirkt auf das Fenster: F11 verlässt das Vollbild</translation>
    </message>
    <message>
        <source>%1 % would not fit this screen</source>
        <translation>%1 % passt nicht auf diesen Bildschirm</translation>
    </message>
    <message>
        <source>%1 % is the largest size</source>
        <translation>%1 % ist die größte Stufe</translation>
    </message>
    <message>
        <source>%1 % is the smallest size</source>
        <translation>%1 % ist die kleinste Stufe</translation>
    </message>
    <message>
        <source>The window is at the screen&apos;s own size</source>
        <translation>Das Fenster hat schon die Standardgröße</translation>
    </message>
</context>
</TS>
