<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>KeySheet</name>
    <message>
        <source>Keys and views</source>
        <translation>Teclas y vistas</translation>
    </message>
    <message>
        <source>Each button opens its circuit in a window of its own; F1 there lists that window&apos;s keys.</source>
        <translation>Cada botón abre su circuito en una ventana propia; allí, F1 muestra las teclas de esa ventana.</translation>
    </message>
    <message>
        <source>Keys and views…</source>
        <translation>Teclas y vistas…</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>TfAddSub4f</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃, M toggles the switch M; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Las teclas 0, 1, 2 y 3 conmutan los interruptores A₀ a A₃, M conmuta el interruptor M; Esc cierra la ventana. Ctrl+Más y Ctrl+Menos cambian el zoom, Ctrl+0 vuelve al tamaño real y F11 muestra la ventana a pantalla completa; Ctrl+C copia una imagen del circuito y Ctrl+S la guarda. L muestra los niveles de señal en los cables, R hace luego avanzar el acarreo un retardo de puerta por paso, y T y Mayús+T recorren las puertas, cada una con su tabla de verdad. Un clic derecho abre un menú con todo esto.</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer</source>
        <translation>Incrementador-decrementador de 4 bits</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer, based on a 4-bit adder-subtractor.</source>
        <translation>Incrementador-decrementador de 4 bits con un sumador-restador de 4 bits.</translation>
    </message>
    <message>
        <source>4-bit binary addition:</source>
        <translation>Suma binaria de 4 bits:</translation>
    </message>
    <message>
        <source>Input and addition result: Unsigned binary numbers.</source>
        <translation>Entrada y suma: binarios sin signo.</translation>
    </message>
    <message>
        <source>Subtraction result: Signed or unsigned (-&gt; Cout LED).</source>
        <translation>Diferencia: con o sin signo (-&gt; LED Cout).</translation>
    </message>
    <message>
        <source>Diagram:</source>
        <translation>Esquema:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Haga clic en los interruptores para dar tensión a las entradas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfAdder4f</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Las teclas 0, 1, 2 y 3 conmutan los interruptores A₀ a A₃; Esc cierra la ventana. Ctrl+Más y Ctrl+Menos cambian el zoom, Ctrl+0 vuelve al tamaño real y F11 muestra la ventana a pantalla completa; Ctrl+C copia una imagen del circuito y Ctrl+S la guarda. L muestra los niveles de señal en los cables, R hace luego avanzar el acarreo un retardo de puerta por paso, y T y Mayús+T recorren las puertas, cada una con su tabla de verdad. Un clic derecho abre un menú con todo esto.</translation>
    </message>
    <message>
        <source>4-bit incrementer</source>
        <translation>Incrementador de 4 bits</translation>
    </message>
    <message>
        <source>4-bit binary incrementer, based on a 4-bit full-adder.</source>
        <translation>Incrementador binario de 4 bits basado en un sumador completo de 4 bits.</translation>
    </message>
    <message>
        <source>4-bit binary addition:</source>
        <translation>Suma binaria de 4 bits:</translation>
    </message>
    <message>
        <source>Input and result: Unsigned binary numbers.</source>
        <translation>Entrada y resultado: binarios sin signo.</translation>
    </message>
    <message>
        <source>4-bit full-adder IC</source>
        <translation>CI sumador completo de 4 bits</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Haga clic en los interruptores para dar tensión a las entradas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfAdder4fCt</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Las teclas 0, 1, 2 y 3 conmutan los interruptores A₀ a A₃; Esc cierra la ventana. Ctrl+Más y Ctrl+Menos cambian el zoom, Ctrl+0 vuelve al tamaño real y F11 muestra la ventana a pantalla completa; Ctrl+C copia una imagen del circuito y Ctrl+S la guarda. L muestra los niveles de señal en los cables, R hace luego avanzar el acarreo un retardo de puerta por paso, y T y Mayús+T recorren las puertas, cada una con su tabla de verdad. Un clic derecho abre un menú con todo esto.</translation>
    </message>
    <message>
        <source>4-bit incrementer</source>
        <translation>Incrementador de 4 bits</translation>
    </message>
    <message>
        <source>4-bit binary incrementer, contraction of a 4-bit full-adder.</source>
        <translation>Incrementador binario de 4 bits, simplificación de un sumador completo de 4 bits.</translation>
    </message>
    <message>
        <source>4-bit binary increment:</source>
        <translation>Incremento binario de 4 bits:</translation>
    </message>
    <message>
        <source>Input and result: Unsigned binary numbers.</source>
        <translation>Entrada y resultado: binarios sin signo.</translation>
    </message>
    <message>
        <source>4-bit adder contraction:</source>
        <translation>Sumador de 4 bits simplificado:</translation>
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
        <translation>Fórmulas generales (1 bit):
  Si = Ai ⊕ Bi ⊕ Ci
  Ci+1 = Ai·Bi + Ai·Ci + Bi·Ci
Para S0, B0 = 1 y C0 = 0:
  S0 =  A0 ⊕ 1 ⊕ 0 = Ā0
  C1 = A0·1 + A0·0 + 1·0 = A0
Desde S1 en adelante, Bi = 0:
  Si = Ai ⊕ 0 ⊕ Ci = Ai ⊕ Ci
  Ci+1 = Ai·0 + Ai·Ci + 0·Ci =  Ai·Ci</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Haga clic en los interruptores para dar tensión a las entradas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfIncDec</name>
    <message>
        <source>Binary incrementers and decrementers</source>
        <translation>Incrementadores y decrementadores binarios</translation>
    </message>
    <message>
        <source>Binary incrementers and decrementers made with logic gates.</source>
        <translation>Incrementadores y decrementadores binarios hechos con puertas lógicas.</translation>
    </message>
    <message>
        <source>4-bit incrementer.
==================

A 4-bit incrementer can be implemented by using a 4-bit full-adder, with B₀ connected to +Vs and B₁, B₂, B₃ to 0V.</source>
        <translation>Incrementador de 4 bits.
========================

Un incrementador de 4 bits puede construirse con un sumador completo de 4 bits, con B₀ conectado a +Vs y B₁, B₂, B₃ a 0V.</translation>
    </message>
    <message>
        <source>4-bit incrementer</source>
        <translation>Incrementador de 4 bits</translation>
    </message>
    <message>
        <source>4-bit incrementer (Contraction).
================================

Another way to create a binary incrementer, is to contract a 4-bit full-adder based on initial inputs and/or unused outputs. The simplest procedure to do this, is to consider the boolean equations of the adder, setting the input B to the fixed value 0001 and contracting the equations, based on boolean algebra.</source>
        <translation>Incrementador de 4 bits (simplificación).
=========================================

Otra forma de obtener un incrementador binario es simplificar un sumador completo de 4 bits según sus entradas fijas o sus salidas sin usar. Lo más sencillo es partir de las ecuaciones booleanas del sumador, fijar la entrada B en 0001 y simplificar las ecuaciones con el álgebra de Boole.</translation>
    </message>
    <message>
        <source>4-bit incrementer (contraction)</source>
        <translation>Incrementador simplificado</translation>
    </message>
    <message>
        <source>4-bit decrementer.
==================

A 4-bit decrementer can be implemented by using a 4-bit full-subtractor, with B₀ connected to +Vs and B₁, B₂, B₃ to 0V. Remember, that Cout indicates the polarity of the result (Cout = logic 1, meaning a positive binary).</source>
        <translation>Decrementador de 4 bits.
========================

Un decrementador de 4 bits puede construirse con un restador completo de 4 bits, con B₀ conectado a +Vs y B₁, B₂, B₃ a 0V. Recuerde que Cout indica el signo del resultado (Cout = 1 lógico: binario positivo).</translation>
    </message>
    <message>
        <source>4-bit decrementer</source>
        <translation>Decrementador de 4 bits</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer.
==============================

A 4-bit incrementer-decrementer can be implemented by using a 4-bit full-adder-subtractor, with B₀ connected to +Vs and B₁, B₂, B₃ to 0V. The circuit is capable of both incrementation and decrementation of binary numbers, the operation performed depending upon the binary value of the control signal M.
S₃ S₂ S₁ S₀ represent the result of an incrementation (A+1), if M = 0, the result of a decrementation (A-1), if M = 1. Cout represents the incrementation carry, if M = 0 resp. the polarity of the result, if M = 1.</source>
        <translation>Incrementador-decrementador de 4 bits.
======================================

Puede construirse con un sumador-restador completo de 4 bits, con B₀ conectado a +Vs y B₁, B₂, B₃ a 0V. El circuito incrementa y decrementa números binarios; la operación depende del valor de la señal de control M.
S₃ S₂ S₁ S₀ dan el resultado del incremento (A+1) si M = 0, y el del decremento (A-1) si M = 1. Cout es el acarreo si M = 0, y el signo del resultado si M = 1.</translation>
    </message>
    <message>
        <source>4-bit incrementer-decrementer</source>
        <translation>Incrementador-decrementador</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Vexilon</translation>
    </message>
</context>
<context>
    <name>TfSubtractor4f</name>
    <message>
        <source>Keys 0, 1, 2 and 3 toggle the switches A₀ to A₃; Escape closes the window. Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 returns to the actual size and F11 shows the window full screen; Ctrl+C copies a picture of the circuit and Ctrl+S saves one. L shows the signal levels on the wires, R then lets the carry ripple one gate delay at a time, and T and Shift+T walk the gates, each with its truth table. A right click opens a menu of these.</source>
        <translation>Las teclas 0, 1, 2 y 3 conmutan los interruptores A₀ a A₃; Esc cierra la ventana. Ctrl+Más y Ctrl+Menos cambian el zoom, Ctrl+0 vuelve al tamaño real y F11 muestra la ventana a pantalla completa; Ctrl+C copia una imagen del circuito y Ctrl+S la guarda. L muestra los niveles de señal en los cables, R hace luego avanzar el acarreo un retardo de puerta por paso, y T y Mayús+T recorren las puertas, cada una con su tabla de verdad. Un clic derecho abre un menú con todo esto.</translation>
    </message>
    <message>
        <source>4-bit decrementer</source>
        <translation>Decrementador de 4 bits</translation>
    </message>
    <message>
        <source>4-bit binary decrementer, based on a 4-bit full-subtractor.</source>
        <translation>Decrementador binario de 4 bits con un restador completo de 4 bits.</translation>
    </message>
    <message>
        <source>4-bit binary subtraction:</source>
        <translation>Resta binaria de 4 bits:</translation>
    </message>
    <message>
        <source>Input: Unsigned binary numbers.</source>
        <translation>Entrada: binarios sin signo.</translation>
    </message>
    <message>
        <source>Result: Signed or unsigned (-&gt; Cout LED).</source>
        <translation>Resultado: con o sin signo (-&gt; LED Cout).</translation>
    </message>
    <message>
        <source>Block diagram:</source>
        <translation>Diagrama de bloques:</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Haga clic en los interruptores para dar tensión a las entradas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>accessibility::AccessibleControl</name>
    <message>
        <source>%1, closed</source>
        <translation>%1, cerrado</translation>
    </message>
    <message>
        <source>%1, open</source>
        <translation>%1, abierto</translation>
    </message>
    <message>
        <source>%1, lit</source>
        <translation>%1, encendido</translation>
    </message>
    <message>
        <source>%1, dark</source>
        <translation>%1, apagado</translation>
    </message>
</context>
<context>
    <name>addsub4f::TfAddSub4f</name>
    <message>
        <source>4 bits binary SUBTRACTION:</source>
        <translation>RESTA binaria de 4 bits:</translation>
    </message>
    <message>
        <source>4 bits binary ADDITION:</source>
        <translation>SUMA binaria de 4 bits:</translation>
    </message>
</context>
<context>
    <name>circuits::CircuitWindow</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Número 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Número 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>2’s complement</source>
        <translation>Compl. a dos</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>DEC</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Interruptor %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>M %1 → %2 at A %3</source>
        <translation>M %1 → %2 con A %3</translation>
    </message>
    <message>
        <source>A %1 → %2</source>
        <translation>A %1 → %2</translation>
    </message>
    <message>
        <source>incrementer</source>
        <translation>incrementador</translation>
    </message>
    <message>
        <source>incrementer-contraction</source>
        <translation>incrementador simplificado</translation>
    </message>
    <message>
        <source>decrementer</source>
        <translation>decrementador</translation>
    </message>
    <message>
        <source>incrementer-decrementer</source>
        <translation>incrementador-decrementador</translation>
    </message>
</context>
<context>
    <name>common::GateKind</name>
    <message>
        <source>Full adder</source>
        <translation>Sumador completo</translation>
    </message>
    <message>
        <source>AND gate</source>
        <translation>Puerta AND</translation>
    </message>
    <message>
        <source>XOR gate</source>
        <translation>Puerta XOR</translation>
    </message>
    <message>
        <source>NOT gate</source>
        <translation>Puerta NOT</translation>
    </message>
    <message>
        <source>%1 gate</source>
        <translation>Puerta %1</translation>
    </message>
    <message>
        <source>Full adder %1</source>
        <translation>Sumador completo %1</translation>
    </message>
</context>
<context>
    <name>exercise::Exercise</name>
    <message>
        <source>Exercise: predict the outputs</source>
        <translation>Ejercicio: predecir las salidas</translation>
    </message>
    <message>
        <source>Next task</source>
        <translation>Siguiente tarea</translation>
    </message>
    <message>
        <source>Check the answers</source>
        <translation>Comprobar las respuestas</translation>
    </message>
    <message>
        <source>Task %1: %2</source>
        <translation>Tarea %1: %2</translation>
    </message>
    <message>
        <source>Say for every covered output whether it is lit or dark first.</source>
        <translation>Indique primero para cada salida cubierta si está encendida o apagada.</translation>
    </message>
    <message>
        <source>All right.</source>
        <translation>Todo correcto.</translation>
    </message>
    <message>
        <source>Say for every covered output whether it is lit or dark, and give the gate delays, first.</source>
        <translation>Indique primero para cada salida cubierta si está encendida o apagada, y los retardos de puerta.</translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) wrong.</source>
        <translation>
            <numerusform>%n respuesta incorrecta.</numerusform>
            <numerusform>%n respuestas incorrectas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click each ? to answer lit (1) or dark (0), give the gate delays, then check (Enter).</source>
        <translation>Haga clic en cada ? para responder encendida (1) o apagada (0), indique los retardos de puerta y luego compruebe (Intro).</translation>
    </message>
    <message>
        <source>Click each ? to answer lit (1) or dark (0), then check (Enter).</source>
        <translation>Haga clic en cada ? para responder encendida (1) o apagada (0) y luego compruebe (Intro).</translation>
    </message>
</context>
<context>
    <name>exercise::ExercisePanel</name>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Next task</source>
        <translation>Siguiente tarea</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 correctas</translation>
    </message>
    <message>
        <source>Gate delays until it settles:</source>
        <translation>Retardos de puerta hasta estabilizarse:</translation>
    </message>
</context>
<context>
    <name>exercise::Explanation</name>
    <message>
        <source>%1 is %2: %3 inverts %4 = %5.</source>
        <translation>%1 es %2: %3 invierte %4 = %5.</translation>
    </message>
    <message>
        <source>%1 is %2: %3 gives %4 %5 %6 = %7 %5 %8 = %2.</source>
        <translation>%1 es %2: %3 da %4 %5 %6 = %7 %5 %8 = %2.</translation>
    </message>
    <message>
        <source>%1 is %2: %3 adds %4 = %5, %6 = %7 and %8 = %9, which is binary %10, so %11 = %12 and %13 = %14.</source>
        <translation>%1 es %2: %3 suma %4 = %5, %6 = %7 y %8 = %9, que en binario es %10, así que %11 = %12 y %13 = %14.</translation>
    </message>
    <message>
        <source>It settles at once: no gate&apos;s output changes.</source>
        <translation>Se estabiliza enseguida: ninguna salida de puerta cambia.</translation>
    </message>
    <message numerus="yes">
        <source>It settles after %n gate delay(s), in %1 alone.</source>
        <translation>
            <numerusform>Se estabiliza tras %n retardo de puerta, solo en %1.</numerusform>
            <numerusform>Se estabiliza tras %n retardos de puerta, solo en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It settles after %n gate delay(s): the change walks from %1 to %2.</source>
        <translation>
            <numerusform>Se estabiliza tras %n retardo de puerta: el cambio va de %1 a %2.</numerusform>
            <numerusform>Se estabiliza tras %n retardos de puerta: el cambio va de %1 a %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>exercise::OutputCover</name>
    <message>
        <source>%1: right, it is %2</source>
        <translation>%1: correcta, es %2</translation>
    </message>
    <message>
        <source>%1: wrong, it is %2</source>
        <translation>%1: incorrecta, es %2</translation>
    </message>
    <message>
        <source>%1: covered, not answered</source>
        <translation>%1: cubierta, sin respuesta</translation>
    </message>
    <message>
        <source>%1: covered, answered lit</source>
        <translation>%1: cubierta, respuesta encendida</translation>
    </message>
    <message>
        <source>%1: covered, answered dark</source>
        <translation>%1: cubierta, respuesta apagada</translation>
    </message>
    <message>
        <source>Click to say whether %1 is lit or dark</source>
        <translation>Haga clic para indicar si %1 está encendida o apagada</translation>
    </message>
</context>
<context>
    <name>incdec::TfIncDec</name>
    <message>
        <source>Electronics simulation.
Using logic gates to make binary incrementer and decrementer circuits.

Version 1.0, written by the Vexilon developers, 2026.</source>
        <translation>Simulación electrónica.
Puertas lógicas para construir incrementadores y decrementadores binarios.

Versión 1.0, escrita por los desarrolladores de Vexilon, 2026.</translation>
    </message>
    <message>
        <source>About &quot;%1&quot;</source>
        <translation>Acerca de «%1»</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Opening a circuit</source>
        <translation>Abrir un circuito</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>move between the main window&apos;s four buttons</source>
        <translation>pasan de uno a otro de los cuatro botones de la ventana principal</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>opens the circuit of the focused button</source>
        <translation>abre el circuito del botón activo</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Interruptores</translation>
    </message>
    <message>
        <source>toggle the switches A₀ to A₃, as a click does</source>
        <translation>conmutan los interruptores A₀ a A₃, como un clic</translation>
    </message>
    <message>
        <source>toggles the mode switch M</source>
        <translation>conmuta el interruptor de modo M</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>closes the window (in full screen, leaves it first)</source>
        <translation>cierra la ventana (primero sale de la pantalla completa)</translation>
    </message>
    <message>
        <source>shows the window&apos;s keys and views; F1 or Escape closes them</source>
        <translation>muestra las teclas y vistas de la ventana; F1 o Esc las cierra</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+Más, Ctrl+Menos</translation>
    </message>
    <message>
        <source>zoom in and out in steps (or Ctrl and the mouse wheel)</source>
        <translation>amplían y reducen por pasos (o Ctrl y la rueda del ratón)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>returns to the screen&apos;s own size</source>
        <translation>vuelve al tamaño adecuado a la pantalla</translation>
    </message>
    <message>
        <source>full screen, the drawing as large as fits, and back</source>
        <translation>pantalla completa, el dibujo lo más grande posible, y vuelta</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>copies a picture of the circuit</source>
        <translation>copia una imagen del circuito</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>shows the signal level of every wire</source>
        <translation>muestra el nivel de señal de cada cable</translation>
    </message>
    <message>
        <source>with the levels shown, the carry ripples a gate delay at a time</source>
        <translation>con los niveles visibles, el acarreo avanza un retardo de puerta por paso</translation>
    </message>
    <message>
        <source>T, Shift+T</source>
        <translation>T, Mayús+T</translation>
    </message>
    <message>
        <source>walk the gates, each with its truth table</source>
        <translation>recorren las puertas, cada una con su tabla de verdad</translation>
    </message>
    <message>
        <source>shows the last changes as a timing diagram; D or Escape closes it</source>
        <translation>muestra los últimos cambios en un cronograma; D o Esc lo cierra</translation>
    </message>
    <message>
        <source>Stepping</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>with the levels shown, pauses the ripple and goes on, or shows the change again</source>
        <translation>con los niveles visibles, pausa y reanuda la propagación, o muestra de nuevo el cambio</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Izquierda, Derecha</translation>
    </message>
    <message>
        <source>with the levels shown, one gate delay back or forward</source>
        <translation>con los niveles visibles, un retardo de puerta atrás o adelante</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <source>with the levels shown, to the change and to the settled circuit</source>
        <translation>con los niveles visibles, al inicio del cambio y al estado estable</translation>
    </message>
    <message>
        <source> (incrementer-decrementer)</source>
        <translation> (incrementador-decrementador)</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>an exercise: the outputs covered, to be predicted; E or Escape ends it</source>
        <translation>un ejercicio: las salidas cubiertas, para predecirlas; E o Esc lo termina</translation>
    </message>
    <message>
        <source>in the exercise, the next task (a click on a switch sets one too)</source>
        <translation>en el ejercicio, la siguiente tarea (un clic en un interruptor también fija una)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>in the exercise, checks the outputs clicked lit or dark, and explains</source>
        <translation>en el ejercicio, comprueba las salidas marcadas encendidas o apagadas y explica</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>writes the circuit as Verilog, with a testbench of the last change</source>
        <translation>escribe el circuito en Verilog, con un banco de pruebas del último cambio</translation>
    </message>
    <message>
        <source>saves a picture of the circuit as PNG or SVG, or a PDF handout</source>
        <translation>guarda una imagen del circuito como PNG o SVG, o una hoja PDF</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>prints the circuit as a handout, with a preview</source>
        <translation>imprime el circuito como hoja, con vista previa</translation>
    </message>
</context>
<context>
    <name>levels::ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Verilog of the last change…</source>
        <translation>Verilog del último cambio…</translation>
    </message>
    <message>
        <source>Verilog of every change…</source>
        <translation>Verilog de todos los cambios…</translation>
    </message>
    <message>
        <source>Waveforms (VCD)…</source>
        <translation>Formas de onda (VCD)…</translation>
    </message>
    <message>
        <source>Export Verilog</source>
        <translation>Exportar Verilog</translation>
    </message>
    <message>
        <source>Verilog source (*.v)</source>
        <translation>Código Verilog (*.v)</translation>
    </message>
    <message>
        <source>Export waveforms</source>
        <translation>Exportar formas de onda</translation>
    </message>
    <message>
        <source>There is no change to write yet: click a switch first.</source>
        <translation>Aún no hay ningún cambio que escribir: haga clic primero en un interruptor.</translation>
    </message>
    <message>
        <source>Value change dump (*.vcd)</source>
        <translation>Value Change Dump (*.vcd)</translation>
    </message>
    <message>
        <source>The file could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar el archivo en «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>levels::GateTables</name>
    <message>
        <source>Next gate&apos;s truth table</source>
        <translation>Tabla de verdad de la puerta siguiente</translation>
    </message>
    <message>
        <source>Previous gate&apos;s truth table</source>
        <translation>Tabla de verdad de la puerta anterior</translation>
    </message>
</context>
<context>
    <name>levels::HandoutPages</name>
    <message>
        <source>Truth tables of its gates</source>
        <translation>Tablas de verdad de sus puertas</translation>
    </message>
    <message>
        <source>Timing diagram of the last changes</source>
        <translation>Cronograma de los últimos cambios</translation>
    </message>
</context>
<context>
    <name>levels::Ripple</name>
    <message numerus="yes">
        <source>settled after %n gate delays</source>
        <translation>
            <numerusform>estable tras %n retardo de puerta</numerusform>
            <numerusform>estable tras %n retardos de puerta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>levels::RippleCaption</name>
    <message>
        <source>gate delay %1, paused</source>
        <translation>retardo de puerta %1, en pausa</translation>
    </message>
    <message>
        <source>gate delay %1</source>
        <translation>retardo de puerta %1</translation>
    </message>
</context>
<context>
    <name>levels::SignalActions</name>
    <message>
        <source>Signal levels</source>
        <translation>Niveles de señal</translation>
    </message>
    <message>
        <source>Carry ripple</source>
        <translation>Propagación del acarreo</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <translation>Cronograma</translation>
    </message>
    <message>
        <source>Pause or replay the ripple</source>
        <translation>Pausar o repetir la propagación</translation>
    </message>
    <message>
        <source>One gate delay back</source>
        <translation>Un retardo de puerta atrás</translation>
    </message>
    <message>
        <source>One gate delay forward</source>
        <translation>Un retardo de puerta adelante</translation>
    </message>
    <message>
        <source>To the change</source>
        <translation>Al inicio del cambio</translation>
    </message>
    <message>
        <source>To the settled circuit</source>
        <translation>Al estado estable</translation>
    </message>
    <message>
        <source>Step the ripple</source>
        <translation>Propagación paso a paso</translation>
    </message>
    <message>
        <source>%1 ms per gate delay</source>
        <translation>%1 ms por retardo de puerta</translation>
    </message>
    <message>
        <source>%1 s per gate delay</source>
        <translation>%1 s por retardo de puerta</translation>
    </message>
    <message>
        <source>%1 — turn the signal levels on first</source>
        <translation>%1 — active primero los niveles de señal</translation>
    </message>
</context>
<context>
    <name>levels::SignalView</name>
    <message>
        <source> Signal levels are shown: wires at logic 1 are vermilion.</source>
        <translation> Se muestran los niveles de señal: los cables a 1 lógico son bermellón.</translation>
    </message>
    <message>
        <source> The carry ripples one gate delay at a time.</source>
        <translation> El acarreo avanza un retardo de puerta por paso.</translation>
    </message>
    <message>
        <source>Press L to show the signal levels first</source>
        <translation>Pulse primero L para mostrar los niveles de señal</translation>
    </message>
</context>
<context>
    <name>levels::TimingDiagram</name>
    <message>
        <source>Timing diagram — %1</source>
        <translation>Cronograma — %1</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <translation>Cronograma</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No change yet: each click of a switch is drawn here.</source>
        <translation>Aún no hay cambios: cada clic en un interruptor se dibuja aquí.</translation>
    </message>
    <message>
        <source>The last changes, newest first: %1.</source>
        <translation>Los últimos cambios, el más reciente primero: %1.</translation>
    </message>
    <message>
        <source>Click a switch: each change is drawn here, gate delay by gate delay.</source>
        <translation>Haga clic en un interruptor: cada cambio se dibuja aquí, retardo de puerta a retardo de puerta.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>gate delay</source>
        <translation>retardo</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>gate delay %1</source>
        <translation>retardo de puerta %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>timing</source>
        <translation>cronograma</translation>
    </message>
</context>
<context>
    <name>pictures::FilesInLanguage</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>pictures::HandoutDialog</name>
    <message>
        <source>Print — %1</source>
        <translation>Imprimir — %1</translation>
    </message>
    <message>
        <source>The handout holds</source>
        <translation>La hoja contiene</translation>
    </message>
    <message>
        <source>The circuit as it stands</source>
        <translation>El circuito tal como está</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Guardar como PDF…</translation>
    </message>
    <message>
        <source>Save handout</source>
        <translation>Guardar hoja</translation>
    </message>
</context>
<context>
    <name>pictures::PictureFileDialog</name>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, and pictures are not saved through links</source>
        <translation>es un enlace a «%1», y las imágenes no se guardan a través de enlaces</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>A file name with a double quote (&quot;) cannot be used here. Choose another name.</source>
        <translation>No se puede usar aquí un nombre de archivo con comillas dobles (&quot;). Elija otro nombre.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as &quot;%1&quot;: %2. Choose another name.</source>
        <translation>No se puede guardar la imagen como «%1»: %2. Elija otro nombre.</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, and files are not saved through links</source>
        <translation>es un enlace a «%1», y los archivos no se guardan a través de enlaces</translation>
    </message>
    <message>
        <source>The file cannot be saved as &quot;%1&quot;: %2. Choose another name.</source>
        <translation>No se puede guardar el archivo como «%1»: %2. Elija otro nombre.</translation>
    </message>
    <message>
        <source>PDF handout (*.pdf)</source>
        <translation>Hoja PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>pictures::Worksheet</name>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>The picture could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la imagen en «%1»: %2.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>hoja de ejercicios</translation>
    </message>
    <message>
        <source>Worksheet: the outputs and the result left blank</source>
        <translation>Hoja de ejercicios: salidas y resultado en blanco</translation>
    </message>
</context>
<context>
    <name>schematic::TruthTable</name>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 truth table, %2 to %3: %4.</source>
        <translation>Tabla de verdad de %1, de %2 a %3: %4.</translation>
    </message>
    <message>
        <source> Now %1.</source>
        <translation> Ahora %1.</translation>
    </message>
    <message>
        <source>%1 gives %2 (now)</source>
        <translation>%1 da %2 (ahora)</translation>
    </message>
    <message>
        <source>%1 gives %2</source>
        <translation>%1 da %2</translation>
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
        <translation>Uso: vexilon [opciones] [opciones de Qt]
Enseña cómo se construyen incrementadores y decrementadores binarios con puertas
lógicas: cuatro circuitos de 4 bits dibujados como esquemas y evaluados a nivel
de puerta en cada clic.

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
Opciones:
  -h, --help         muestra esta ayuda y sale
  -v, --version      muestra la versión y sale
  --language CODE    habla el idioma CODE (%1) en lugar del
                     idioma del sistema
  --reset-settings   olvida el zoom y los niveles de señal guardados de la
                     última sesión, y empieza como la primera vez
  --export-verilog WINDOW FILE
                     escribe el circuito de WINDOW en Verilog, con un banco
                     de pruebas de cada cambio de un solo interruptor
  --export-vcd WINDOW FILE
                     escribe las formas de onda del propio programa para
                     esos cambios como VCD; WINDOW es incrementer,
                     incrementer-contraction, decrementer o
                     incrementer-decrementer
Las opciones propias de Qt (-platform, -style, ...) funcionan como en todo
programa Qt.
</translation>
    </message>
</context>
<context>
    <name>widgets::Picture</name>
    <message>
        <source>Full</source>
        <translation>Sumador</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>completo</translation>
    </message>
    <message>
        <source>Number A</source>
        <translation>Número A</translation>
    </message>
    <message>
        <source>Number B</source>
        <translation>Número B</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Result of subtraction</source>
        <translation>Resultado de la resta</translation>
    </message>
    <message>
        <source>4 bit parallel binary adder</source>
        <translation>Sumador paralelo de 4 bits</translation>
    </message>
    <message>
        <source>1’s</source>
        <translation>Compl.</translation>
    </message>
    <message>
        <source>complement</source>
        <translation>a 1</translation>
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
        <translation>%1 en decimal</translation>
    </message>
    <message>
        <source>%1 in binary: the carry, weight %2</source>
        <translation>%1 en binario: el acarreo, peso %2</translation>
    </message>
    <message>
        <source>%1 in binary: bit %2, weight %3</source>
        <translation>%1 en binario: bit %2, peso %3</translation>
    </message>
    <message>
        <source>%1 — click, or press %2</source>
        <translation>%1 — haga clic o pulse %2</translation>
    </message>
    <message>
        <source>%1 — lit: logic 1</source>
        <translation>%1 — encendido: 1 lógico</translation>
    </message>
    <message>
        <source>%1 — dark: logic 0</source>
        <translation>%1 — apagado: 0 lógico</translation>
    </message>
</context>
<context>
    <name>windowing::Zoom</name>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>%1 % would not fit this screen: shown at %2 %</source>
        <translation>%1 % no cabría en esta pantalla: se muestra al %2 %</translation>
    </message>
    <message>
        <source>Zoom acts on the window: F11 leaves full screen</source>
        <translation>El zoom actúa sobre la ventana: F11 sale de la pantalla completa</translation>
    </message>
    <message>
        <source>%1 % would not fit this screen</source>
        <translation>%1 % no cabría en esta pantalla</translation>
    </message>
    <message>
        <source>%1 % is the largest size</source>
        <translation>%1 % es el tamaño máximo</translation>
    </message>
    <message>
        <source>%1 % is the smallest size</source>
        <translation>%1 % es el tamaño mínimo</translation>
    </message>
    <message>
        <source>The window is at the screen&apos;s own size</source>
        <translation>La ventana está al tamaño adecuado a la pantalla</translation>
    </message>
</context>
</TS>
