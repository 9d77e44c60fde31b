<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Muestra las ventanas mediante el complemento de plataforma de Qt &lt;name&gt;, como xcb, wayland u offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, un laboratorio del vuelo de proyectiles bajo la gravedad.
Sin opciones, abre sus ventanas en el escritorio.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Muestra el nombre y la versión del programa y sale.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>no hay ninguna pantalla donde mostrar las ventanas: defina DISPLAY para X11 o WAYLAND_DISPLAY para Wayland, o elija otra plataforma de Qt con QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>no se puede acceder a la pantalla donde mostrar las ventanas: compruebe DISPLAY para X11 o WAYLAND_DISPLAY para Wayland, o elija otra plataforma de Qt con QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Empezar con un zoom de &lt;percent&gt;, llevado al más cercano de 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 y 300, o con &quot;fit&quot; al mayor con el que ambos campos caben enteros en la pantalla. Ctrl+Más, Ctrl+Menos y Ctrl+0 cambian el zoom en todas las ventanas.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>El zoom &apos;%1&apos; no es un porcentaje ni &quot;fit&quot;.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Arcwise</source>
        <translation>Arcwise</translation>
    </message>
    <message>
        <source>F10 takes the keyboard to the menu bar; where the browser keeps F10 for itself, press Alt+M. Browser zoom (Ctrl+Plus) makes the laboratory larger.</source>
        <translation>F10 lleva el teclado a la barra de menús; donde el navegador se reserva F10, pulse Alt+M. El zoom del navegador (Ctrl+Más) agranda el laboratorio.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Con un lector de pantalla, mantenga activado su modo de foco (formularios) en el laboratorio: Tab y Mayús+Tab pasan de un control a otro, las flechas eligen entre opciones y recorren los puntos del gráfico, P reproduce el vuelo y M apaga o enciende su sonido.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Cargando Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Cargado: %1 %</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Iniciando Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Este navegador no puede ejecutar Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise en el navegador necesita WebAssembly y WebGL. Use un Chrome, Edge, Firefox o Safari reciente con la aceleración por hardware permitida, o instale el programa de escritorio para Linux o Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise se ha detenido</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>El programa se ha detenido: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise ha terminado</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Iniciar Arcwise de nuevo</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Trazar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Nuevo tiro</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Tiempo(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Aumento Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Velocidad(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Escala vertical</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Escala horiz.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Tipos de movimiento</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Solo vertical</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Solo horizontal</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Horizontal y vertical</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Dist. H(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Caída(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Línea de distancia horizontal</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Línea de distancia vertical</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Línea del suelo</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Campo 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Ecuaciones del movimiento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>sin cálculos</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>%1 metros de avance, %2 metros de caída</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>field2::Trajectory</name>
    <message>
        <source>t=</source>
        <extracomment>The symbol of the time and its equals sign, before a time in seconds on the plot.</extracomment>
        <translation>t=</translation>
    </message>
</context>
<context>
    <name>field2::frmField2</name>
    <message>
        <source>Start/Plot</source>
        <translation>Trazar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Nuevo tiro</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Escala horizontal</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Escala vertical</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Tiempo/interv.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Tipos de movimiento</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Solo vertical</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Horizontal y vertical</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Solo horizontal</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Dist. H(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Altura(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Ángulo(grados)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Velocidad(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Paso Δt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Aumentos</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Posición horizontal de la cruz</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Posición vertical de la cruz</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Campo 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Ecuaciones del movimiento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>intervalo %1, %2 segundos</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>sin cálculo</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>%1 metros de avance, %2 metros de altura</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. El Campo 1 muestra un tiro horizontal: un proyectil se lanza en horizontal desde lo alto de una elevación. Su movimiento horizontal depende solo de su velocidad horizontal; su movimiento vertical, de la gravedad. La combinación de ambos movimientos da su trayectoria.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Las líneas rojas horizontal y vertical se mueven con las dos barras de desplazamiento, y se muestra la posición del proyectil. Pulse «Cálculos» para comprobar la precisión de su medida.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. «Trazar» muestra las posiciones del proyectil. Puede trazar solo el movimiento horizontal, solo el vertical o la combinación de ambos.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Si el trazado se borra al mover las líneas rojas, «Trazar» lo vuelve a dibujar.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. «Borrar» limpia el trazado antes del siguiente. «Restablecer» recupera los valores del ejemplo.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Para la posición exacta, elija «Tiempo» y trace el proyectil. Escriba el segundo en la casilla «Intervalo» y pulse «Cálculos» para ver los resultados.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. La altura del suelo (línea negra) se ajusta con la barra de la derecha del todo.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Ayuda 2 - Información del Campo 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Cuando domine las herramientas del Campo 1, pulse «Nuevo tiro»: obtendrá un proyectil nuevo.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Ajuste el tiempo y el aumento Y (decimales con punto) para que la trayectoria llene el campo. Suba o baje el suelo hasta que la última posición del proyectil quede sobre él.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Elija un punto del movimiento. Mueva las líneas rojas horizontal y vertical hasta que se crucen en su centro.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Determine el tiempo y escríbalo en la casilla «Intervalo».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Pulse «Cálculos» para ver la posición exacta del proyectil en ese tiempo.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Ayuda: ejercicios</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. El Campo 2 muestra un tiro parabólico: un proyectil se lanza con un ángulo. Su movimiento horizontal depende solo de su velocidad horizontal; su movimiento vertical, de la gravedad. La combinación de ambos movimientos da su trayectoria.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Las líneas rojas horizontal y vertical se mueven con las dos barras de desplazamiento, y se muestra la posición del proyectil. Pulse «Cálculo» para comprobar la precisión de su medida.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. «Trazar» muestra las posiciones del proyectil. Puede trazar solo el movimiento horizontal, solo el vertical o la combinación de ambos.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Si el gráfico se borra al mover las líneas rojas, «Trazar» lo vuelve a dibujar.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. «Borrar» limpia el trazado antes del siguiente. «Restablecer» recupera los valores del ejemplo.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Para los valores exactos, elija una etiqueta con intervalo y trace el proyectil. Escriba el intervalo en la casilla «Intervalo» y pulse «Cálculo».</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Con los aumentos horizontal y vertical (decimales con punto, p. ej. 0.5) se ajusta la trayectoria en la pantalla.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Ayuda 5 - Información del Campo 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Cuando domine las herramientas del Campo 2, pulse «Nuevo tiro»: obtendrá un proyectil nuevo.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Ajuste los intervalos y los aumentos para que la trayectoria llene el campo.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Elija un punto de la trayectoria. Mueva las líneas rojas hasta que se crucen en su centro.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Determine el intervalo y escríbalo en la casilla «Intervalo».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Pulse «Cálculo» para ver la posición exacta del proyectil en ese intervalo.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Nota: con velocidades muy grandes, los aumentos pueden necesitar decimales como 0.15 o 0.2 (con punto).</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Ayuda: ejercicios</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. La posición horizontal del proyectil depende de la velocidad horizontal. La ecuación del movimiento es:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = distancia horizontal</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = velocidad horizontal</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = tiempo</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. La posición vertical del proyectil depende de la velocidad vertical, que a su vez depende solo de la fuerza de la gravedad. La ecuación del movimiento es:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = distancia vertical</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. La combinación de ambos movimientos da la ecuación de la trayectoria, que es una parábola.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Ecuaciones del movimiento</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. La posición horizontal del proyectil depende de la velocidad horizontal. La ecuación del movimiento es:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = distancia horizontal</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = velocidad con la que se lanza el proyectil</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = velocidad horizontal</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = ángulo inicial de elevación del proyectil</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = tiempo</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. La posición vertical del proyectil depende de la velocidad vertical, que a su vez depende de la velocidad vertical inicial y de la fuerza de la gravedad. La ecuación del movimiento es:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsenA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = altura</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsenA = velocidad vertical inicial</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. La combinación de ambos movimientos da la ecuación de la trayectoria, que es una parábola.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Ecuaciones del movimiento</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Guardar tabla…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>No hay nada dibujado, así que todavía no hay tabla.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Distancia horizontal (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Distancia vertical (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Imagen guardada como %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Imagen copiada</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>Imagen PNG al doble de tamaño, para imprimir (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Tabla de %n punto copiada</numerusform>
            <numerusform>Tabla de %n puntos copiada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Tabla de %n punto guardada como %1</numerusform>
            <numerusform>Tabla de %n puntos guardada como %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>gráfica borrada</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>nada trazado</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 punto, a los %1 segundos</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>sobre el punto de %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>sobre los puntos de %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 punto, a 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n punto, de %1 a %2 segundos</numerusform>
            <numerusform>%n puntos, de %1 a %2 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n más allá del borde derecho</numerusform>
            <numerusform>%n más allá del borde derecho</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n más allá del borde inferior</numerusform>
            <numerusform>%n más allá del borde inferior</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n más allá del borde izquierdo</numerusform>
            <numerusform>%n más allá del borde izquierdo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n más allá del borde superior</numerusform>
            <numerusform>%n más allá del borde superior</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Gráfica</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>sonido activado</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>sonido desactivado</translation>
    </message>
</context>
<context>
    <name>shell::MDIForm1</name>
    <message>
        <source>MDIForm1</source>
        <extracomment>The main window&apos;s own name, in its title bar.</extracomment>
        <translation>MDIForm1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Campo 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Campo 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Este programa puede copiarse libremente para la enseñanza, pero no venderse.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. del &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ayuda 1 -- Información general</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Elija la demostración o la sesión de práctica.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Hay más programas en:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Este programa fue diseñado por Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Envíe sus preguntas a:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
