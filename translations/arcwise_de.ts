<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Die Fenster über das Qt-Plattform-Plugin &lt;name&gt; zeigen, etwa xcb, wayland oder offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Die Fenster von rechts nach links anordnen.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, ein Labor für den Flug von Geschossen unter der Schwerkraft.
Ohne Optionen öffnet es seine Fenster auf dem Desktop.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Name und Version des Programms ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>es gibt keine Anzeige für die Fenster: DISPLAY für X11 oder WAYLAND_DISPLAY für Wayland setzen oder mit QT_QPA_PLATFORM eine andere Qt-Plattform wählen.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>die Anzeige für die Fenster ist nicht erreichbar: DISPLAY für X11 oder WAYLAND_DISPLAY für Wayland prüfen oder mit QT_QPA_PLATFORM eine andere Qt-Plattform wählen.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Mit einem Zoom von &lt;percent&gt; starten, gerundet auf die nächste der Stufen 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 und 300, oder mit &quot;fit&quot; auf die größte, bei der beide Felder ganz auf den Bildschirm passen. Strg+Plus, Strg+Minus und Strg+0 ändern den Zoom in jedem Fenster.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>Der Zoom &apos;%1&apos; ist weder eine Prozentzahl noch &quot;fit&quot;.</translation>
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
        <translation>F10 bringt die Tastatur zur Menüleiste; wo der Browser F10 für sich behält, Alt+M drücken. Der Browser-Zoom (Strg+Plus) macht das Labor größer.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Mit einem Bildschirmleser lassen Sie im Labor seinen Fokusmodus (Formularmodus) eingeschaltet: Tab und Umschalt+Tab wechseln zwischen den Bedienelementen, die Pfeiltasten wählen unter Optionen und gehen die Punkte des Diagramms entlang, P spielt den Flug ab und M schaltet seinen Ton aus oder ein.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Arcwise wird geladen …</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Geladen: %1 %</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Arcwise wird gestartet …</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Dieser Browser kann Arcwise nicht ausführen</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise braucht im Browser WebAssembly und WebGL. Bitte einen aktuellen Chrome, Edge, Firefox oder Safari mit erlaubter Hardwarebeschleunigung verwenden oder das Desktop-Programm für Linux oder Windows installieren.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise wurde angehalten</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Das Programm wurde angehalten: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise wurde beendet</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Arcwise neu starten</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Neuer Wurf</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Zeit(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Y-Maßstab</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Geschw.(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Vertikalskala</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Horizontalskala</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Bewegungsarten</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Nur senkrecht</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Nur waagerecht</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Beide zusammen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Weite(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Fallhöhe(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Messlinie für die Weite</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Messlinie für die Fallhöhe</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Bodenlinie</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Feld 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Bewegungsgleichungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>keine Lösungen</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>%1 Meter weit, %2 Meter tief</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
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
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Neuer Wurf</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Horizontalskala</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Vertikalskala</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Nur Intervall</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Nur Zeit</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Zeit/Intervall</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Bewegungsarten</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Nur senkrecht</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Beide zusammen</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Nur waagerecht</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Weite(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Höhe(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Winkel(Grad)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Geschw.(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Zeitschritt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Maßstäbe</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>H-Richtung</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>V-Richtung</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Waagerechte Lage des Fadenkreuzes</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Senkrechte Lage des Fadenkreuzes</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Feld 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Bewegungsgleichungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>Intervall %1, %2 Sekunden</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>%1 Meter weit, %2 Meter hoch</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Feld 1 zeigt einen waagerechten Wurf: Ein Geschoss wird von einer Anhöhe aus waagerecht abgeschossen. Seine waagerechte Bewegung wird nur von der waagerechten Geschwindigkeit bestimmt, seine senkrechte Bewegung von der Schwerkraft. Beide Bewegungen zusammen ergeben die Flugbahn.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Die waagerechte und die senkrechte rote Linie werden mit den beiden Schiebereglern bewegt; die Lage des Geschosses wird angezeigt. Wie genau die Messung ist, zeigt ein Klick auf „Lösungen“.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. „Zeichnen“ zeigt die Lagen des Geschosses. Gezeichnet wird wahlweise nur die waagerechte Bewegung, nur die senkrechte oder beide zusammen.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Wird die Zeichnung beim Bewegen der roten Linien gelöscht, zeichnet „Zeichnen“ sie neu.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. „Löschen“ entfernt die Zeichnung vor der nächsten. „Zurücksetzen“ stellt die Werte des Beispiels wieder her.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Für die genaue Lage „Zeit“ wählen und zeichnen. Dann die Sekunde in das Feld „Intervall“ eingeben und „Lösungen“ anklicken.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. Die Bodenhöhe (schwarze Linie) stellt der Schieberegler ganz rechts ein.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Hilfe 2 - Informationen zu Feld 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Wer die Werkzeuge von Feld 1 beherrscht, klickt „Neuer Wurf“ an und erhält ein neues Geschoss.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Zeit und Y-Maßstab (Dezimalzahlen mit Punkt) so einstellen, dass die Flugbahn das Feld füllt. Den Boden so heben oder senken, dass das Geschoss zuletzt auf ihm liegt.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Einen Punkt der Bewegung wählen und die beiden roten Linien verschieben, bis sie sich in seiner Mitte kreuzen.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Die Zeit bestimmen und in das Feld „Intervall“ eingeben.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. „Lösungen“ zeigt die genaue Lage des Geschosses zu dieser Zeit.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Hilfe: Übungen</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Feld 2 zeigt einen schiefen Wurf: Ein Geschoss wird schräg abgeschossen. Seine waagerechte Bewegung wird nur von der waagerechten Geschwindigkeit bestimmt, seine senkrechte Bewegung von der Schwerkraft. Beide Bewegungen zusammen ergeben die Flugbahn.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Die waagerechte und die senkrechte rote Linie werden mit den beiden Schiebereglern bewegt; die Lage des Geschosses wird angezeigt. Wie genau die Messung ist, zeigt ein Klick auf „Lösung“.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. „Zeichnen“ zeigt die Lagen des Geschosses. Gezeichnet wird wahlweise nur die waagerechte Bewegung, nur die senkrechte oder beide zusammen.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Wird die Zeichnung beim Bewegen der roten Linien gelöscht, zeichnet „Zeichnen“ sie neu.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. „Löschen“ entfernt die Zeichnung vor der nächsten. „Zurücksetzen“ stellt die Werte des Beispiels wieder her.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Für die genauen Werte eine Beschriftung mit Intervall wählen und zeichnen. Dann das Intervall in das Feld „Intervall“ eingeben und „Lösung“ anklicken.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Mit den Maßstäben für H- und V-Richtung (Dezimalzahlen mit Punkt, z. B. 0.5) wird die Flugbahn auf dem Bildschirm eingepasst.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Hilfe 5 - Informationen zu Feld 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Wer die Werkzeuge von Feld 2 beherrscht, klickt „Neuer Wurf“ an und erhält ein neues Geschoss.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Intervalle und Maßstäbe so einstellen, dass die Flugbahn das ganze Feld füllt.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Einen Punkt der Flugbahn wählen und die roten Linien verschieben, bis sie sich in seiner Mitte kreuzen.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Das Intervall bestimmen und in das Feld „Intervall“ eingeben.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. „Lösung“ zeigt die genaue Lage des Geschosses in diesem Intervall.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Hinweis: Bei sehr großen Geschwindigkeiten brauchen die Maßstäbe eventuell Dezimalwerte wie 0.15 oder 0.2 (mit Punkt).</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Hilfe: Übungen</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Die waagerechte Lage des Geschosses wird von der waagerechten Geschwindigkeit bestimmt. Die Bewegungsgleichung lautet:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = Weite</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = Abwurfgeschwindigkeit</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = Zeit</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. Die senkrechte Lage des Geschosses wird von der senkrechten Geschwindigkeit bestimmt und diese allein von der Schwerkraft. Die Bewegungsgleichung lautet:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = Fallhöhe</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Beide Bewegungen zusammen ergeben die Gleichung der Flugbahn: eine Parabel.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Bewegungsgleichungen</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Die waagerechte Lage des Geschosses wird von der waagerechten Geschwindigkeit bestimmt. Die Bewegungsgleichung lautet:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = Weite</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = Geschwindigkeit beim Abschuss</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = Horizontalgeschwindigkeit</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = Abschusswinkel gegen die Waagerechte</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = Zeit</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. Die senkrechte Lage des Geschosses wird von der senkrechten Geschwindigkeit bestimmt und diese von der senkrechten Anfangsgeschwindigkeit und der Schwerkraft. Die Bewegungsgleichung lautet:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = Höhe</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = senkrechte Startgeschw.</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Beide Bewegungen zusammen ergeben die Gleichung der Flugbahn: eine Parabel.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Bewegungsgleichungen</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Tabelle speichern…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Es ist nichts gezeichnet, daher gibt es noch keine Tabelle.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Horizontale Entfernung (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Vertikale Entfernung (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Bild gespeichert als %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Bild kopiert</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>PNG-Bild in doppelter Größe, für den Druck (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Tabelle mit %n Punkt kopiert</numerusform>
            <numerusform>Tabelle mit %n Punkten kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Tabelle mit %n Punkt gespeichert als %1</numerusform>
            <numerusform>Tabelle mit %n Punkten gespeichert als %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>Zeichnung gelöscht</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>nichts gezeichnet</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 Punkt, bei %1 Sekunden</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>auf dem Punkt bei %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>auf den Punkten bei %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 Punkt, bei 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n Punkt, %1 bis %2 Sekunden</numerusform>
            <numerusform>%n Punkte, %1 bis %2 Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n jenseits des rechten Rands</numerusform>
            <numerusform>%n jenseits des rechten Rands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n jenseits des unteren Rands</numerusform>
            <numerusform>%n jenseits des unteren Rands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n jenseits des linken Rands</numerusform>
            <numerusform>%n jenseits des linken Rands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n jenseits des oberen Rands</numerusform>
            <numerusform>%n jenseits des oberen Rands</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Zeichnung</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>Ton aus</translation>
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
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Feld 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Feld 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Dieses Programm darf für den Unterricht frei kopiert, aber nicht verkauft werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Hilfe 1 -- Allgemeine Informationen</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Entweder die Vorführung oder die Übung wählen.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Weitere Programme gibt es unter:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Dieses Programm wurde von Pellmore entworfen</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Fragen bitte an:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
