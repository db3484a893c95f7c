<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>KeySheet</name>
    <message>
        <source>Keys and views</source>
        <translation>Touches et vues</translation>
    </message>
    <message>
        <source>Each button opens its circuit in a window of its own; F1 there lists that window&apos;s keys.</source>
        <translation>Chaque bouton ouvre son circuit dans une fenêtre à part&#x202f;; F1 y affiche les touches de cette fenêtre.</translation>
    </message>
    <message>
        <source>Keys and views…</source>
        <translation>Touches et vues…</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>TfAddSub4f</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃, M toggles the switch M; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Les touches 0, 1, 2 et 3 basculent les interrupteurs A₀ à A₃, M bascule l’interrupteur M&#x202f;; Échap ferme la fenêtre. Ctrl+Plus et Ctrl+Moins zooment, Ctrl+0 revient à la taille réelle et F11 affiche la fenêtre en plein écran&#x202f;; Ctrl+C copie une image du circuit et Ctrl+S en enregistre une. L affiche les niveaux logiques sur les fils, R fait alors avancer la retenue d’un temps de propagation à la fois, et T et Maj+T parcourent les portes, chacune avec sa table de vérité. Un clic droit ouvre un menu de tout cela.</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer</source>
        <translation>Incrémenteur-décrémenteur 4 bits</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer, based on a 4-bit adder-subtractor.</source>
        <translation>Incrémenteur-décrémenteur 4 bits, à base d’un additionneur-soustracteur 4 bits.</translation>
    </message>
    <message>
        <source>4-bit binary addition:</source>
        <translation>Addition binaire sur 4 bits&#xa0;:</translation>
    </message>
    <message>
        <source>Input and addition result: Unsigned binary numbers.</source>
        <translation>Entrée et somme&#xa0;: binaires non signés.</translation>
    </message>
    <message>
        <source>Subtraction result: Signed or unsigned (-&gt; Cout LED).</source>
        <translation>Différence&#xa0;: signée ou non (-&gt; LED Cout).</translation>
    </message>
    <message>
        <source>Diagram:</source>
        <translation>Schéma&#xa0;:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Cliquez sur les interrupteurs pour mettre les entrées sous tension.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfAdder4f</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Les touches 0, 1, 2 et 3 basculent les interrupteurs A₀ à A₃&#x202f;; Échap ferme la fenêtre. Ctrl+Plus et Ctrl+Moins zooment, Ctrl+0 revient à la taille réelle et F11 affiche la fenêtre en plein écran&#x202f;; Ctrl+C copie une image du circuit et Ctrl+S en enregistre une. L affiche les niveaux logiques sur les fils, R fait alors avancer la retenue d’un temps de propagation à la fois, et T et Maj+T parcourent les portes, chacune avec sa table de vérité. Un clic droit ouvre un menu de tout cela.</translation>
    </message>
    <message>
        <source>4-bit incrementer</source>
        <translation>Incrémenteur 4 bits</translation>
    </message>
    <message>
        <source>4-bit binary incrementer, based on a 4-bit full-adder.</source>
        <translation>Incrémenteur binaire 4 bits, à base d’un additionneur complet 4 bits.</translation>
    </message>
    <message>
        <source>4-bit binary addition:</source>
        <translation>Addition binaire sur 4 bits&#xa0;:</translation>
    </message>
    <message>
        <source>Input and result: Unsigned binary numbers.</source>
        <translation>Entrée et résultat&#xa0;: binaires non signés.</translation>
    </message>
    <message>
        <source>4-bit full-adder IC</source>
        <translation>CI additionneur complet 4 bits</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Cliquez sur les interrupteurs pour mettre les entrées sous tension.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfAdder4fCt</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Les touches 0, 1, 2 et 3 basculent les interrupteurs A₀ à A₃&#x202f;; Échap ferme la fenêtre. Ctrl+Plus et Ctrl+Moins zooment, Ctrl+0 revient à la taille réelle et F11 affiche la fenêtre en plein écran&#x202f;; Ctrl+C copie une image du circuit et Ctrl+S en enregistre une. L affiche les niveaux logiques sur les fils, R fait alors avancer la retenue d’un temps de propagation à la fois, et T et Maj+T parcourent les portes, chacune avec sa table de vérité. Un clic droit ouvre un menu de tout cela.</translation>
    </message>
    <message>
        <source>4-bit incrementer</source>
        <translation>Incrémenteur 4 bits</translation>
    </message>
    <message>
        <source>4-bit binary incrementer, contraction of a 4-bit full-adder.</source>
        <translation>Incrémenteur binaire 4 bits, simplification d’un additionneur complet 4 bits.</translation>
    </message>
    <message>
        <source>4-bit binary increment:</source>
        <translation>Incrémentation binaire 4 bits&#xa0;:</translation>
    </message>
    <message>
        <source>Input and result: Unsigned binary numbers.</source>
        <translation>Entrée et résultat&#xa0;: binaires non signés.</translation>
    </message>
    <message>
        <source>4-bit adder contraction:</source>
        <translation>Additionneur 4 bits simplifié&#xa0;:</translation>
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
        <translation>Formules générales (1 bit)&#xa0;:
  Si = Ai ⊕ Bi ⊕ Ci
  Ci+1 = Ai·Bi + Ai·Ci + Bi·Ci
Pour S0, B0 = 1 et C0 = 0&#xa0;:
  S0 =  A0 ⊕ 1 ⊕ 0 = Ā0
  C1 = A0·1 + A0·0 + 1·0 = A0
À partir de S1, Bi = 0&#xa0;:
  Si = Ai ⊕ 0 ⊕ Ci = Ai ⊕ Ci
  Ci+1 = Ai·0 + Ai·Ci + 0·Ci =  Ai·Ci</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Cliquez sur les interrupteurs pour mettre les entrées sous tension.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfIncDec</name>
    <message>
        <source>Binary incrementers and decrementers</source>
        <translation>Incrémenteurs et décrémenteurs binaires</translation>
    </message>
    <message>
        <source>Binary incrementers and decrementers made with logic gates.</source>
        <translation>Incrémenteurs et décrémenteurs binaires réalisés avec des portes logiques.</translation>
    </message>
    <message>
        <source>4-bit incrementer.
==================

A 4-bit incrementer can be implemented by using a 4-bit full-adder, with B₀ connected to +Vs and B₁, B₂, B₃ to 0V.</source>
        <translation>Incrémenteur 4 bits.
====================

Un incrémenteur 4 bits peut être réalisé avec un additionneur complet 4 bits, B₀ étant relié à +Vs et B₁, B₂, B₃ à 0V.</translation>
    </message>
    <message>
        <source>4-bit incrementer</source>
        <translation>Incrémenteur 4 bits</translation>
    </message>
    <message>
        <source>4-bit incrementer (Contraction).
================================

Another way to create a binary incrementer, is to contract a 4-bit full-adder based on initial inputs and/or unused outputs. The simplest procedure to do this, is to consider the boolean equations of the adder, setting the input B to the fixed value 0001 and contracting the equations, based on boolean algebra.</source>
        <translation>Incrémenteur 4 bits (simplification).
=====================================

Un autre moyen d’obtenir un incrémenteur binaire est de simplifier un additionneur complet 4 bits d’après ses entrées fixées et/ou ses sorties inutilisées. Le plus simple est de partir des équations booléennes de l’additionneur, de fixer l’entrée B à 0001 et de simplifier les équations par l’algèbre de Boole.</translation>
    </message>
    <message>
        <source>4-bit incrementer (contraction)</source>
        <translation>Incrémenteur 4 bits (simplifié)</translation>
    </message>
    <message>
        <source>4-bit decrementer.
==================

A 4-bit decrementer can be implemented by using a 4-bit full-subtractor, with B₀ connected to +Vs and B₁, B₂, B₃ to 0V. Remember, that Cout indicates the polarity of the result (Cout = logic 1, meaning a positive binary).</source>
        <translation>Décrémenteur 4 bits.
====================

Un décrémenteur 4 bits peut être réalisé avec un soustracteur complet 4 bits, B₀ étant relié à +Vs et B₁, B₂, B₃ à 0V. Rappel&#xa0;: Cout indique le signe du résultat (Cout = 1 logique&#xa0;: nombre binaire positif).</translation>
    </message>
    <message>
        <source>4-bit decrementer</source>
        <translation>Décrémenteur 4 bits</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer.
==============================

A 4-bit incrementer-decrementer can be implemented by using a 4-bit full-adder-subtractor, with B₀ connected to +Vs and B₁, B₂, B₃ to 0V. The circuit is capable of both incrementation and decrementation of binary numbers, the operation performed depending upon the binary value of the control signal M.
S₃ S₂ S₁ S₀ represent the result of an incrementation (A+1), if M = 0, the result of a decrementation (A-1), if M = 1. Cout represents the incrementation carry, if M = 0 resp. the polarity of the result, if M = 1.</source>
        <translation>Incrémenteur-décrémenteur 4 bits.
=================================

Ce circuit peut être réalisé avec un additionneur-soustracteur complet 4 bits, B₀ étant relié à +Vs et B₁, B₂, B₃ à 0V. Le circuit incrémente et décrémente des nombres binaires, l’opération dépendant de la valeur du signal de commande M.
S₃ S₂ S₁ S₀ donnent le résultat de l’incrémentation (A+1) si M = 0, celui de la décrémentation (A-1) si M = 1. Cout est la retenue si M = 0, le signe du résultat si M = 1.</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer</source>
        <translation>Incrémenteur-décrémenteur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Vexilon</translation>
    </message>
</context>
<context>
    <name>TfSubtractor4f</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Les touches 0, 1, 2 et 3 basculent les interrupteurs A₀ à A₃&#x202f;; Échap ferme la fenêtre. Ctrl+Plus et Ctrl+Moins zooment, Ctrl+0 revient à la taille réelle et F11 affiche la fenêtre en plein écran&#x202f;; Ctrl+C copie une image du circuit et Ctrl+S en enregistre une. L affiche les niveaux logiques sur les fils, R fait alors avancer la retenue d’un temps de propagation à la fois, et T et Maj+T parcourent les portes, chacune avec sa table de vérité. Un clic droit ouvre un menu de tout cela.</translation>
    </message>
    <message>
        <source>4-bit decrementer</source>
        <translation>Décrémenteur 4 bits</translation>
    </message>
    <message>
        <source>4-bit binary decrementer, based on a 4-bit full-subtractor.</source>
        <translation>Décrémenteur binaire 4 bits, à base d’un soustracteur complet 4 bits.</translation>
    </message>
    <message>
        <source>4-bit binary subtraction:</source>
        <translation>Soustraction binaire sur 4 bits&#xa0;:</translation>
    </message>
    <message>
        <source>Input: Unsigned binary numbers.</source>
        <translation>Entrée&#xa0;: binaires non signés.</translation>
    </message>
    <message>
        <source>Result: Signed or unsigned (-&gt; Cout LED).</source>
        <translation>Résultat&#xa0;: signé ou non (-&gt; LED Cout).</translation>
    </message>
    <message>
        <source>Block diagram:</source>
        <translation>Schéma fonctionnel&#xa0;:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Cliquez sur les interrupteurs pour mettre les entrées sous tension.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>accessibility::AccessibleControl</name>
    <message>
        <source>%1, closed</source>
        <translation>%1, fermé</translation>
    </message>
    <message>
        <source>%1, open</source>
        <translation>%1, ouvert</translation>
    </message>
    <message>
        <source>%1, lit</source>
        <translation>%1, allumée</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <translation>%1, éteinte</translation>
    </message>
</context>
<context>
    <name>addsub4f::TfAddSub4f</name>
    <message>
        <source>4 bits binary SUBTRACTION:</source>
        <translation>SOUSTRACTION binaire 4 bits&#xa0;:</translation>
    </message>
    <message>
        <source>4 bits binary ADDITION:</source>
        <translation>ADDITION binaire 4 bits&#xa0;:</translation>
    </message>
</context>
<context>
    <name>circuits::CircuitWindow</name>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Nombre 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Nombre 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <translation>Compl. à deux</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>DÉC</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Interrupteur %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>M %1 → %2 at A %3</source>
        <translation>M %1 → %2 pour A %3</translation>
    </message>
    <message>
        <source>A %1 → %2</source>
        <translation>A %1 → %2</translation>
    </message>
    <message>
        <source>incrementer</source>
        <translation>incrémenteur</translation>
    </message>
    <message>
        <source>incrementer-contraction</source>
        <translation>incrémenteur simplifié</translation>
    </message>
    <message>
        <source>decrementer</source>
        <translation>décrémenteur</translation>
    </message>
    <message>
        <source>incrementer-decrementer</source>
        <translation>incrémenteur-décrémenteur</translation>
    </message>
</context>
<context>
    <name>common::GateKind</name>
    <message>
        <source>Full adder</source>
        <translation>Additionneur complet</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Porte ET</translation>
    </message>
    <message>
        <source>XOR gate</source>
        <translation>Porte OU exclusif</translation>
    </message>
    <message>
        <source>NOT gate</source>
        <translation>Porte NON</translation>
    </message>
    <message>
        <source>%1 gate</source>
        <translation>Porte %1</translation>
    </message>
    <message>
        <source>Full adder %1</source>
        <translation>Additionneur complet %1</translation>
    </message>
</context>
<context>
    <name>exercise::Exercise</name>
    <message>
        <source>Exercise: predict the outputs</source>
        <translation>Exercice&#xa0;: prédire les sorties</translation>
    </message>
    <message>
        <source>Next task</source>
        <translation>Tâche suivante</translation>
    </message>
    <message>
        <source>Check the answers</source>
        <translation>Vérifier les réponses</translation>
    </message>
    <message>
        <source>Task %1: %2</source>
        <translation>Tâche %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Say for every covered output whether it is lit or dark first.</source>
        <translation>Indiquez d’abord pour chaque sortie masquée si elle est allumée ou éteinte.</translation>
    </message>
    <message>
        <source>All right.</source>
        <translation>Tout est juste.</translation>
    </message>
    <message>
        <source>Say for every covered output whether it is lit or dark, and give the gate delays, first.</source>
        <translation>Indiquez d’abord pour chaque sortie masquée si elle est allumée ou éteinte, et le nombre de temps de propagation.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) wrong.</source>
        <translation>
            <numerusform>%n réponse fausse.</numerusform>
            <numerusform>%n réponses fausses.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click each ? to answer lit (1) or dark (0), give the gate delays, then check (Enter).</source>
        <translation>Cliquez sur chaque ? pour répondre allumée (1) ou éteinte (0), donnez le nombre de temps de propagation, puis vérifiez (Entrée).</translation>
    </message>
    <message>
        <source>Click each ? to answer lit (1) or dark (0), then check (Enter).</source>
        <translation>Cliquez sur chaque ? pour répondre allumée (1) ou éteinte (0), puis vérifiez (Entrée).</translation>
    </message>
</context>
<context>
    <name>exercise::ExercisePanel</name>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Next task</source>
        <translation>Tâche suivante</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>Gate delays until it settles:</source>
        <translation>Temps de propagation jusqu’à la stabilité&#xa0;:</translation>
    </message>
</context>
<context>
    <name>exercise::Explanation</name>
    <message>
        <source>%1 is %2: %3 inverts %4 = %5.</source>
        <translation>%1 vaut %2&#xa0;: %3 inverse %4 = %5.</translation>
    </message>
    <message>
        <source>%1 is %2: %3 gives %4 %5 %6 = %7 %5 %8 = %2.</source>
        <translation>%1 vaut %2&#xa0;: %3 donne %4 %5 %6 = %7 %5 %8 = %2.</translation>
    </message>
    <message>
        <source>%1 is %2: %3 adds %4 = %5, %6 = %7 and %8 = %9, which is binary %10, so %11 = %12 and %13 = %14.</source>
        <translation>%1 vaut %2&#xa0;: %3 additionne %4 = %5, %6 = %7 et %8 = %9, soit %10 en binaire, donc %11 = %12 et %13 = %14.</translation>
    </message>
    <message>
        <source>It settles at once: no gate&apos;s output changes.</source>
        <translation>Le circuit est stable aussitôt&#xa0;: aucune sortie de porte ne change.</translation>
    </message>
    <message numerus="yes">
        <source>It settles after %n gate delay(s), in %1 alone.</source>
        <translation>
            <numerusform>Le circuit est stable après %n temps de propagation, dans %1 seul.</numerusform>
            <numerusform>Le circuit est stable après %n temps de propagation, dans %1 seul.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It settles after %n gate delay(s): the change walks from %1 to %2.</source>
        <translation>
            <numerusform>Le circuit est stable après %n temps de propagation&#xa0;: le changement va de %1 à %2.</numerusform>
            <numerusform>Le circuit est stable après %n temps de propagation&#xa0;: le changement va de %1 à %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>exercise::OutputCover</name>
    <message>
        <source>%1: right, it is %2</source>
        <translation>%1&#xa0;: juste, elle vaut %2</translation>
    </message>
    <message>
        <source>%1: wrong, it is %2</source>
        <translation>%1&#xa0;: faux, elle vaut %2</translation>
    </message>
    <message>
        <source>%1: covered, not answered</source>
        <translation>%1&#xa0;: masquée, sans réponse</translation>
    </message>
    <message>
        <source>%1: covered, answered lit</source>
        <translation>%1&#xa0;: masquée, réponse allumée</translation>
    </message>
    <message>
        <source>%1: covered, answered dark</source>
        <translation>%1&#xa0;: masquée, réponse éteinte</translation>
    </message>
    <message>
        <source>Click to say whether %1 is lit or dark</source>
        <translation>Cliquez pour dire si %1 est allumée ou éteinte</translation>
    </message>
</context>
<context>
    <name>incdec::TfIncDec</name>
    <message>
        <source>Electronics simulation.
Using logic gates to make binary incrementer and decrementer circuits.

Version 1.0, written by the Vexilon developers, 2026.</source>
        <translation>Simulation électronique.
Des portes logiques pour réaliser des incrémenteurs et des décrémenteurs binaires.

Version 1.0, écrite par les développeurs de Vexilon, 2026.</translation>
    </message>
    <message>
        <source>About &quot;%1&quot;</source>
        <translation>À propos de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Opening a circuit</source>
        <translation>Ouvrir un circuit</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>move between the main window&apos;s four buttons</source>
        <translation>passent d’un des quatre boutons de la fenêtre principale à l’autre</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>opens the circuit of the focused button</source>
        <translation>ouvre le circuit du bouton actif</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Interrupteurs</translation>
    </message>
    <message>
        <source>toggle the switches A₀ to A₃, as a click does</source>
        <translation>basculent les interrupteurs A₀ à A₃, comme un clic</translation>
    </message>
    <message>
        <source>toggles the mode switch M</source>
        <translation>bascule l’interrupteur de mode M</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>closes the window (in full screen, leaves it first)</source>
        <translation>ferme la fenêtre (quitte d’abord le plein écran)</translation>
    </message>
    <message>
        <source>shows the window&apos;s keys and views; F1 or Escape closes them</source>
        <translation>affiche les touches et vues de la fenêtre&#xa0;; F1 ou Échap les ferme</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+Plus, Ctrl+Moins</translation>
    </message>
    <message>
        <source>zoom in and out in steps (or Ctrl and the mouse wheel)</source>
        <translation>zooment par paliers (ou Ctrl et la molette)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>returns to the screen&apos;s own size</source>
        <translation>revient à la taille adaptée à l’écran</translation>
    </message>
    <message>
        <source>full screen, the drawing as large as fits, and back</source>
        <translation>plein écran, le dessin aussi grand que possible, et retour</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>copies a picture of the circuit</source>
        <translation>copie une image du circuit</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signaux</translation>
    </message>
    <message>
        <source>shows the signal level of every wire</source>
        <translation>affiche le niveau logique de chaque fil</translation>
    </message>
    <message>
        <source>with the levels shown, the carry ripples a gate delay at a time</source>
        <translation>niveaux affichés, la retenue avance d’un temps de propagation à la fois</translation>
    </message>
    <message>
        <source>T, Shift+T</source>
        <translation>T, Maj+T</translation>
    </message>
    <message>
        <source>walk the gates, each with its truth table</source>
        <translation>parcourent les portes, chacune avec sa table de vérité</translation>
    </message>
    <message>
        <source>shows the last changes as a timing diagram; D or Escape closes it</source>
        <translation>affiche les derniers changements en chronogramme&#xa0;; D ou Échap le ferme</translation>
    </message>
    <message>
        <source>Stepping</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>with the levels shown, pauses the ripple and goes on, or shows the change again</source>
        <translation>niveaux affichés, suspend et reprend la propagation, ou rejoue le changement</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Gauche, Droite</translation>
    </message>
    <message>
        <source>with the levels shown, one gate delay back or forward</source>
        <translation>niveaux affichés, un temps de propagation en arrière ou en avant</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>with the levels shown, to the change and to the settled circuit</source>
        <translation>niveaux affichés, au début du changement et au circuit stabilisé</translation>
    </message>
    <message>
        <source> (incrementer-decrementer)</source>
        <translation> (incrémenteur-décrémenteur)</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>an exercise: the outputs covered, to be predicted; E or Escape ends it</source>
        <translation>un exercice&#xa0;: les sorties masquées, à prédire&#x202f;; E ou Échap le termine</translation>
    </message>
    <message>
        <source>in the exercise, the next task (a click on a switch sets one too)</source>
        <translation>dans l’exercice, la tâche suivante (un clic sur un interrupteur en fixe une aussi)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>in the exercise, checks the outputs clicked lit or dark, and explains</source>
        <translation>dans l’exercice, vérifie les sorties cliquées allumées ou éteintes, et explique</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>writes the circuit as Verilog, with a testbench of the last change</source>
        <translation>écrit le circuit en Verilog, avec un banc de test du dernier changement</translation>
    </message>
    <message>
        <source>saves a picture of the circuit as PNG or SVG, or a PDF handout</source>
        <translation>enregistre une image du circuit en PNG ou SVG, ou une fiche PDF</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>prints the circuit as a handout, with a preview</source>
        <translation>imprime le circuit en fiche, avec un aperçu</translation>
    </message>
</context>
<context>
    <name>levels::ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Verilog of the last change…</source>
        <translation>Verilog du dernier changement…</translation>
    </message>
    <message>
        <source>Verilog of every change…</source>
        <translation>Verilog de tous les changements…</translation>
    </message>
    <message>
        <source>Waveforms (VCD)…</source>
        <translation>Chronogrammes (VCD)…</translation>
    </message>
    <message>
        <source>Export Verilog</source>
        <translation>Exporter en Verilog</translation>
    </message>
    <message>
        <source>Verilog source (*.v)</source>
        <translation>Source Verilog (*.v)</translation>
    </message>
    <message>
        <source>Export waveforms</source>
        <translation>Exporter les chronogrammes</translation>
    </message>
    <message>
        <source>There is no change to write yet: click a switch first.</source>
        <translation>Aucun changement à écrire pour l’instant&#xa0;: cliquez d’abord sur un interrupteur.</translation>
    </message>
    <message>
        <source>Value change dump (*.vcd)</source>
        <translation>Value Change Dump (*.vcd)</translation>
    </message>
    <message>
        <source>The file could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Le fichier n’a pas pu être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>levels::GateTables</name>
    <message>
        <source>Next gate&apos;s truth table</source>
        <translation>Table de vérité de la porte suivante</translation>
    </message>
    <message>
        <source>Previous gate&apos;s truth table</source>
        <translation>Table de vérité de la porte précédente</translation>
    </message>
</context>
<context>
    <name>levels::HandoutPages</name>
    <message>
        <source>Truth tables of its gates</source>
        <translation>Tables de vérité de ses portes</translation>
    </message>
    <message>
        <source>Timing diagram of the last changes</source>
        <translation>Chronogramme des derniers changements</translation>
    </message>
</context>
<context>
    <name>levels::Ripple</name>
    <message numerus="yes">
        <source>settled after %n gate delays</source>
        <translation>
            <numerusform>stable après %n temps de propagation</numerusform>
            <numerusform>stable après %n temps de propagation</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>levels::RippleCaption</name>
    <message>
        <source>gate delay %1, paused</source>
        <translation>temps de propagation %1, en pause</translation>
    </message>
    <message>
        <source>gate delay %1</source>
        <translation>temps de propagation %1</translation>
    </message>
</context>
<context>
    <name>levels::SignalActions</name>
    <message>
        <source>Signal levels</source>
        <translation>Niveaux logiques</translation>
    </message>
    <message>
        <source>Carry ripple</source>
        <translation>Propagation de la retenue</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <translation>Chronogramme</translation>
    </message>
    <message>
        <source>Pause or replay the ripple</source>
        <translation>Suspendre ou rejouer la propagation</translation>
    </message>
    <message>
        <source>One gate delay back</source>
        <translation>Un temps de propagation en arrière</translation>
    </message>
    <message>
        <source>One gate delay forward</source>
        <translation>Un temps de propagation en avant</translation>
    </message>
    <message>
        <source>To the change</source>
        <translation>Au début du changement</translation>
    </message>
    <message>
        <source>To the settled circuit</source>
        <translation>Au circuit stabilisé</translation>
    </message>
    <message>
        <source>Step the ripple</source>
        <translation>Propagation pas à pas</translation>
    </message>
    <message>
        <source>%1 ms per gate delay</source>
        <translation>%1 ms par temps de propagation</translation>
    </message>
    <message>
        <source>%1 s per gate delay</source>
        <translation>%1 s par temps de propagation</translation>
    </message>
    <message>
        <source>%1 — turn the signal levels on first</source>
        <translation>%1 — affichez d’abord les niveaux logiques</translation>
    </message>
</context>
<context>
    <name>levels::SignalView</name>
    <message>
        <source> Signal levels are shown: wires at logic 1 are vermilion.</source>
        <translation> Les niveaux logiques sont affichés&#xa0;: les fils à 1 logique sont vermillon.</translation>
    </message>
    <message>
        <source> The carry ripples one gate delay at a time.</source>
        <translation> La retenue avance d’un temps de propagation à la fois.</translation>
    </message>
    <message>
        <source>Press L to show the signal levels first</source>
        <translation>Appuyez d’abord sur L pour afficher les niveaux logiques</translation>
    </message>
</context>
<context>
    <name>levels::TimingDiagram</name>
    <message>
        <source>Timing diagram — %1</source>
        <translation>Chronogramme — %1</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <translation>Chronogramme</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No change yet: each click of a switch is drawn here.</source>
        <translation>Aucun changement pour l’instant&#xa0;: chaque clic sur un interrupteur est tracé ici.</translation>
    </message>
    <message>
        <source>The last changes, newest first: %1.</source>
        <translation>Les derniers changements, le plus récent d’abord&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Click a switch: each change is drawn here, gate delay by gate delay.</source>
        <translation>Cliquez sur un interrupteur&#xa0;: chaque changement est tracé ici, temps de propagation par temps de propagation.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>gate delay</source>
        <translation>tp</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>gate delay %1</source>
        <translation>temps de propagation %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>timing</source>
        <translation>chronogramme</translation>
    </message>
</context>
<context>
    <name>pictures::FilesInLanguage</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>pictures::HandoutDialog</name>
    <message>
        <source>Print — %1</source>
        <translation>Imprimer — %1</translation>
    </message>
    <message>
        <source>The handout holds</source>
        <translation>La fiche contient</translation>
    </message>
    <message>
        <source>The circuit as it stands</source>
        <translation>Le circuit tel qu’il est</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Save handout</source>
        <translation>Enregistrer la fiche</translation>
    </message>
</context>
<context>
    <name>pictures::PictureFileDialog</name>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, and pictures are not saved through links</source>
        <translation>c’est un lien vers «&#xa0;%1&#xa0;», et les images ne sont pas enregistrées à travers un lien</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>A file name with a double quote (&quot;) cannot be used here. Choose another name.</source>
        <translation>Un nom de fichier contenant un guillemet double (&quot;) ne peut pas être utilisé ici. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2. Choose another name.</source>
        <translation>L’image ne peut pas être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: %2. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, and files are not saved through links</source>
        <translation>c’est un lien vers «&#xa0;%1&#xa0;», et les fichiers ne sont pas enregistrés à travers des liens</translation>
    </message>
    <message>
        <source>The file cannot be saved as &quot;%1&quot;: %2. Choose another name.</source>
        <translation>Le fichier ne peut pas être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: %2. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>PDF handout (*.pdf)</source>
        <translation>Fiche PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>pictures::Worksheet</name>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>The picture could not be saved to &quot;%1&quot;: %2.</source>
        <translation>L’image n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>fiche d’exercices</translation>
    </message>
    <message>
        <source>Worksheet: the outputs and the result left blank</source>
        <translation>Fiche d’exercices&#xa0;: sorties et résultat laissés en blanc</translation>
    </message>
</context>
<context>
    <name>schematic::TruthTable</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 truth table, %2 to %3: %4.</source>
        <translation>Table de vérité %1, de %2 vers %3&#xa0;: %4.</translation>
    </message>
    <message>
        <source> Now %1.</source>
        <translation> Maintenant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 gives %2 (now)</source>
        <translation>%1 donne %2 (maintenant)</translation>
    </message>
    <message>
        <source>%1 gives %2</source>
        <translation>%1 donne %2</translation>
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
        <translation>Utilisation&#xa0;: vexilon [options] [options de Qt]
Montre comment les incrémenteurs et décrémenteurs binaires se construisent avec
des portes logiques&#xa0;: quatre circuits de 4 bits dessinés en schémas et évalués
au niveau des portes à chaque clic.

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
Options&#xa0;:
  -h, --help         affiche cette aide et quitte
  -v, --version      affiche la version et quitte
  --language CODE    parle la langue CODE (%1) au lieu de celle
                     du système
  --reset-settings   oublie le zoom et les niveaux logiques gardés de la
                     dernière séance, et démarre comme la première fois
  --export-verilog WINDOW FILE
                     écrit le circuit de WINDOW en Verilog, avec un banc
                     de test de chaque changement d’un seul interrupteur
  --export-vcd WINDOW FILE
                     écrit les chronogrammes du programme pour ces
                     changements en VCD&#x202f;; WINDOW est incrementer,
                     incrementer-contraction, decrementer ou
                     incrementer-decrementer
Les options propres à Qt (-platform, -style, ...) agissent comme dans tout
programme Qt.
</translation>
    </message>
</context>
<context>
    <name>widgets::Picture</name>
    <message>
        <source>Full</source>
        <translation>Addit.</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>complet</translation>
    </message>
    <message>
        <source>Number A</source>
        <translation>Nombre A</translation>
    </message>
    <message>
        <source>Number B</source>
        <translation>Nombre B</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Result of subtraction</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>4 bit parallel binary adder</source>
        <translation>Additionneur parallèle 4 bits</translation>
    </message>
    <message>
        <source>1’s</source>
        <translation>Compl.</translation>
    </message>
    <message>
        <source>complement</source>
        <translation>à 1</translation>
    </message>
    <message>
        <source>of B</source>
        <translation>de B</translation>
    </message>
</context>
<context>
    <name>widgets::Tips</name>
    <message>
        <source>%1 in decimal</source>
        <translation>%1 en décimal</translation>
    </message>
    <message>
        <source>%1 in binary: the carry, weight %2</source>
        <translation>%1 en binaire&#xa0;: la retenue, poids %2</translation>
    </message>
    <message>
        <source>%1 in binary: bit %2, weight %3</source>
        <translation>%1 en binaire&#xa0;: bit %2, poids %3</translation>
    </message>
    <message>
        <source>%1 — click, or press %2</source>
        <translation>%1 — cliquez ou appuyez sur %2</translation>
    </message>
    <message>
        <source>%1 — lit: logic 1</source>
        <translation>%1 — allumée&#xa0;: 1 logique</translation>
    </message>
    <message>
        <source>%1 — dark: logic 0</source>
        <translation>%1 — éteinte&#xa0;: 0 logique</translation>
    </message>
</context>
<context>
    <name>windowing::Zoom</name>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>%1 % would not fit this screen: shown at %2 %</source>
        <translation>%1&#x202f;% ne tiendrait pas sur cet écran&#xa0;: affiché à %2&#x202f;%</translation>
    </message>
    <message>
        <source>Zoom acts on the window: F11 leaves full screen</source>
        <translation>Le zoom agit sur la fenêtre&#xa0;: F11 quitte le plein écran</translation>
    </message>
    <message>
        <source>%1 % would not fit this screen</source>
        <translation>%1&#x202f;% ne tiendrait pas sur cet écran</translation>
    </message>
    <message>
        <source>%1 % is the largest size</source>
        <translation>%1&#x202f;% est la plus grande taille</translation>
    </message>
    <message>
        <source>%1 % is the smallest size</source>
        <translation>%1&#x202f;% est la plus petite taille</translation>
    </message>
    <message>
        <source>The window is at the screen&apos;s own size</source>
        <translation>La fenêtre est à la taille adaptée à l’écran</translation>
    </message>
</context>
</TS>
