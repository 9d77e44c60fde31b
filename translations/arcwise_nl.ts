<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Toont de vensters via de Qt-platformplug-in &lt;name&gt;, zoals xcb, wayland of offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Plaatst de vensters van rechts naar links.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, een laboratorium voor de vlucht van projectielen onder invloed van de zwaartekracht.
Zonder opties opent het zijn vensters op het bureaublad.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Toont deze hulp en sluit af.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Toont de naam en de versie van het programma en sluit af.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>er is geen beeldscherm om de vensters op te tonen: stel DISPLAY in voor X11 of WAYLAND_DISPLAY voor Wayland, of kies een ander Qt-platform met QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>het beeldscherm om de vensters op te tonen is niet bereikbaar: controleer DISPLAY voor X11 of WAYLAND_DISPLAY voor Wayland, of kies een ander Qt-platform met QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Start met een zoom van &lt;percent&gt;, afgerond op de dichtstbijzijnde van 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 en 300, of met ‘fit’ op de grootste waarbij beide velden helemaal op het scherm passen. Ctrl+Plus, Ctrl+Min en Ctrl+0 veranderen de zoom in elk venster.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>De zoom ‘%1’ is geen percentage en ook geen ‘fit’.</translation>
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
        <translation>F10 brengt het toetsenbord naar de menubalk; waar de browser F10 voor zichzelf houdt, drukt u op Alt+M. Browserzoom (Ctrl+Plus) maakt het laboratorium groter.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Laat met een schermlezer de focusmodus (formuliermodus) in het laboratorium aan: Tab en Shift+Tab gaan van het ene bedieningselement naar het andere, de pijltoetsen kiezen tussen opties en lopen langs de punten van de grafiek, P speelt de vlucht af en M zet het geluid uit of aan.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Arcwise wordt geladen…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Geladen: %1 %</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Arcwise wordt gestart…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Deze browser kan Arcwise niet uitvoeren</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise in de browser heeft WebAssembly en WebGL nodig. Gebruik een recente Chrome, Edge, Firefox of Safari met hardwareversnelling toegestaan, of installeer het desktopprogramma voor Linux of Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise is gestopt</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Het programma is gestopt: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise is beëindigd</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Arcwise opnieuw starten</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Nieuwe worp</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Tijd(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Vergroting Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Snelheid(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Vert. schaal</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Horiz. schaal</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Soort beweging</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Horiz. en verticaal</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Afst. H(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Valhoogte(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Lijn voor de horizontale afstand</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Lijn voor de verticale afstand</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Vloerlijn</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Veld 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Bewegingsvergelijkingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Oefeningen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>geen exacte waarden</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>%1 meter horizontaal, %2 meter omlaag</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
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
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Nieuwe worp</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Horiz. schaal</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Vert. schaal</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Tijd/interval</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Soort beweging</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Horiz. en verticaal</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Afst. H(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Hoogte(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Hoek(graden)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Snelheid(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Intervallen</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Tijdstap(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Vergrotingen</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Horizontale positie van het dradenkruis</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Verticale positie van het dradenkruis</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Veld 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Bewegingsvergelijkingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Oefeningen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>interval %1, %2 seconden</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>geen exacte waarden</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>%1 meter horizontaal, %2 meter hoog</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Veld 1 toont een horizontale worp: een projectiel wordt vanaf de top van een heuvel horizontaal weggeschoten. De beweging in horizontale richting wordt alleen bepaald door de horizontale snelheid. De beweging in verticale richting wordt bepaald door de zwaartekracht. Samen geven deze twee bewegingen de baan.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. De horizontale en de verticale rode lijn worden met de twee schuifbalken verplaatst. De positie van het projectiel wordt getoond. Met de knop ‘Exact’ kun je nagaan hoe nauwkeurig je meting is.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. De knop ‘Tekenen’ toont de posities van het projectiel. Je kunt alleen de horizontale beweging tekenen, alleen de verticale beweging, of de combinatie van de horizontale en de verticale beweging.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Als de tekening wordt gewist terwijl je de rode lijnen verplaatst, kun je haar opnieuw tekenen met de knop ‘Tekenen’.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. Met de knop ‘Wissen’ wis je de tekening voor een volgende. Met de knop ‘Herstellen’ krijg je de oorspronkelijke waarden van het voorbeeld terug.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Voor de precieze positie kies je de optie ‘Tijd’ en teken je het projectiel. Vul de gewenste seconde in bij ‘Interval’ en klik dan op ‘Exact’ om de uitkomsten te zien.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. De hoogte van de vloer (zwarte lijn) stel je in met de schuifbalk helemaal rechts.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Help 2 - Informatie over Veld 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Klik op ‘Nieuwe worp’ als je de verschillende hulpmiddelen van Veld 1 beheerst. Je krijgt dan een nieuw projectiel.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Stel de tijd en de vergroting Y (decimalen met een punt) zo in dat de baan het hele veld vult. Zet de vloer hoger of lager, zodat het projectiel in de laatste positie op de vloer ligt.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Kies één afbeelding van de beweging. Verschuif de horizontale en de verticale rode lijn tot ze elkaar in het midden ervan snijden.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Bepaal de tijd en vul die waarde in bij ‘Interval’.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Klik op ‘Exact’ om de precieze plaats van het projectiel op de gekozen tijd te zien.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Help: oefeningen</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Veld 2 toont een schuine worp: een projectiel wordt onder een hoek weggeschoten. De beweging in horizontale richting wordt alleen bepaald door de horizontale snelheid. De beweging in verticale richting wordt bepaald door de zwaartekracht. Samen geven deze twee bewegingen de baan.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. De horizontale en de verticale rode lijn worden met de twee schuifbalken verplaatst. De positie van het projectiel wordt getoond. Met de knop ‘Exact’ kun je nagaan hoe nauwkeurig je meting is.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. De knop ‘Tekenen’ toont de posities van het projectiel. Je kunt alleen de horizontale beweging tekenen, alleen de verticale beweging, of de combinatie van de horizontale en de verticale beweging.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Als de grafiek wordt gewist terwijl je de rode lijnen verplaatst, kun je haar opnieuw tekenen met de knop ‘Tekenen’.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. Met de knop ‘Wissen’ wis je de tekening voor een volgende. Met de knop ‘Herstellen’ krijg je de oorspronkelijke waarden van het voorbeeld terug.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Voor de precieze waarden van de positie kies je een label met het interval en teken je het projectiel. Vul het interval in bij ‘Interval’ en klik dan op ‘Exact’ om de uitkomsten te zien.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Met de horizontale en de verticale vergroting (decimalen met een punt, bijv. 0.5) stel je de plaats van de baan op het scherm in.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Help 5 - Informatie over Veld 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Klik op ‘Nieuwe worp’ als je de verschillende hulpmiddelen van Veld 2 beheerst. Je krijgt dan een nieuw projectiel.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Stel de tijdsintervallen en de vergrotingen zo in dat de baan het hele veld vult.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Kies een afbeelding van de baan. Verschuif de horizontale en de verticale rode lijn tot ze elkaar in het midden ervan snijden.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Bepaal het tijdsinterval en vul die waarde in bij ‘Interval’.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Klik op ‘Exact’ om de precieze plaats van het projectiel in het gekozen tijdsinterval te zien.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Let op: bij heel grote snelheden heb je voor de vergrotingen misschien decimale waarden nodig, zoals 0.15 of 0.2 (met een punt).</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Help: oefeningen</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. De horizontale positie van het projectiel wordt bepaald door de horizontale snelheid. De bewegingsvergelijking is:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = horizontale afstand</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = horizontale snelheid</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = tijd</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. De verticale positie van het projectiel wordt bepaald door de verticale snelheid. Die wordt op haar beurt alleen bepaald door de zwaartekracht. De bewegingsvergelijking is:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = verticale afstand</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Samen geven deze twee bewegingen de vergelijking van de baan, en die baan is een parabool.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Bewegingsvergelijkingen</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. De horizontale positie van het projectiel wordt bepaald door de horizontale snelheid. De bewegingsvergelijking is:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = horizontale afstand</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = snelheid waarmee het projectiel wordt weggeschoten</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = horizontale snelheid</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = elevatiehoek bij het wegschieten</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = tijd</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. De verticale positie van het projectiel wordt bepaald door de verticale snelheid. Die wordt op haar beurt bepaald door de verticale beginsnelheid en de zwaartekracht. De bewegingsvergelijking is:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = verticale afstand</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = verticale beginsnelheid</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Samen geven deze twee bewegingen de vergelijking van de baan, en die baan is een parabool.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Bewegingsvergelijkingen</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Afbeelding opslaan…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabel kopiëren</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Tabel opslaan…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Er is niets getekend, dus er is nog geen tabel.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tijd (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Horizontale afstand (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Verticale afstand (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Afbeelding opgeslagen als %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Afbeelding gekopieerd</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>PNG-afbeelding op dubbele grootte, om af te drukken (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-tabel (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Tabel met %n punt gekopieerd</numerusform>
            <numerusform>Tabel met %n punten gekopieerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Tabel met %n punt opgeslagen als %1</numerusform>
            <numerusform>Tabel met %n punten opgeslagen als %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>tekening gewist</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>niets getekend</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 punt, op %1 seconden</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>op het punt bij %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>op de punten bij %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 punt, op 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n punt, van %1 tot %2 seconden</numerusform>
            <numerusform>%n punten, van %1 tot %2 seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n voorbij de rechterrand</numerusform>
            <numerusform>%n voorbij de rechterrand</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n voorbij de onderrand</numerusform>
            <numerusform>%n voorbij de onderrand</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n voorbij de linkerrand</numerusform>
            <numerusform>%n voorbij de linkerrand</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n voorbij de bovenrand</numerusform>
            <numerusform>%n voorbij de bovenrand</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Tekening</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Versie %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>geluid aan</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>geluid uit</translation>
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
        <translation>Help</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Veld 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Veld 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>De systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Dit programma mag vrij gekopieerd worden voor het onderwijs, maar niet verkocht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Over %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Help 1 -- Algemene informatie</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Kies de demonstratie of de oefensessie.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Meer programma&apos;s op:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Dit programma is ontworpen door Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Stuur al je vragen naar:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
