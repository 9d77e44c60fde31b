<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Mostra le finestre tramite il plugin di piattaforma Qt &lt;name&gt;, per esempio xcb, wayland o offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Dispone le finestre da destra a sinistra.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, un laboratorio sul volo dei proiettili sotto l&apos;azione della gravità.
Senza opzioni apre le sue finestre sul desktop.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Mostra il nome e la versione del programma ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>non c&apos;è uno schermo su cui mostrare le finestre: imposta DISPLAY per X11 o WAYLAND_DISPLAY per Wayland, oppure scegli un&apos;altra piattaforma Qt con QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>lo schermo su cui mostrare le finestre non è raggiungibile: controlla DISPLAY per X11 o WAYLAND_DISPLAY per Wayland, oppure scegli un&apos;altra piattaforma Qt con QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Avvia con uno zoom di &lt;percent&gt;, portato al più vicino tra 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 e 300, oppure con «fit» al più grande che mostra entrambi i campi interi sullo schermo. Ctrl+Più, Ctrl+Meno e Ctrl+0 cambiano lo zoom in ogni finestra.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>Lo zoom «%1» non è né una percentuale né «fit».</translation>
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
        <translation>F10 porta la tastiera alla barra dei menu; dove il browser riserva F10 per sé, premere Alt+M. Lo zoom del browser (Ctrl+Più) ingrandisce il laboratorio.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Con un lettore di schermo, tenete attiva la sua modalità focus (moduli) nel laboratorio: Tab e Maiusc+Tab passano da un controllo all’altro, le frecce scelgono tra le opzioni e percorrono i punti del grafico, P fa sentire il volo e M ne spegne o riaccende il suono.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Caricamento di Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Caricato: %1 %</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Avvio di Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Questo browser non può eseguire Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise nel browser richiede WebAssembly e WebGL. Usare un Chrome, Edge, Firefox o Safari recente con l’accelerazione hardware consentita, oppure installare il programma desktop per Linux o Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise si è fermato</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Il programma si è fermato: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise è terminato</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Avvia di nuovo Arcwise</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Nuovo lancio</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Calcoli</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Tempo(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Zoom Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Velocità(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Scala verticale</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Suolo</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Scala orizz.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Tipi di moto</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Solo verticale</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Solo orizzontale</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Orizz. e verticale</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niente</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Dist. x(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Caduta(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Linea della distanza orizzontale</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Linea della distanza verticale</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Linea del suolo</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Campo 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Equazioni del moto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>nessun calcolo</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>%1 metri in orizzontale, %2 metri verso il basso</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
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
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Nuovo lancio</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Scala orizz.</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Scala verticale</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niente</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Tempo/interv.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Tipi di moto</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Solo verticale</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Orizz. e verticale</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Solo orizzontale</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Dist. x(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Quota(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Angolo(gradi)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Velocità(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Intervalli</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Passo Δt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Posizione orizzontale del reticolo</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Posizione verticale del reticolo</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Campo 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Equazioni del moto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>intervallo %1, %2 secondi</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>nessun calcolo</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>%1 metri in orizzontale, %2 metri di altezza</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Il Campo 1 rappresenta un lancio orizzontale: un proiettile è sparato in orizzontale dalla cima di un&apos;altura. Il suo moto in direzione orizzontale è determinato solo dalla sua velocità orizzontale. Il suo moto in direzione verticale è determinato dalla legge di gravità. La combinazione di questi due moti produce la sua traiettoria.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Le linee rosse orizzontale e verticale si spostano con le due barre di scorrimento, e la posizione del proiettile viene mostrata. Puoi verificare la precisione della tua misura facendo clic su «Calcoli».</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Il pulsante «Traccia» mostra le posizioni del proiettile. Puoi tracciare solo il moto orizzontale, solo il moto verticale o la combinazione dei moti orizzontale e verticale.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Se il grafico viene cancellato mentre sposti le linee rosse, puoi tracciarlo di nuovo con il pulsante «Traccia».</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. Usa il pulsante «Cancella» per cancellare il grafico prima di tracciarne un altro. Usa il pulsante «Ripristina» per tornare ai valori originali dell&apos;esempio.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Per determinare la posizione esatta, scegli l&apos;opzione «Tempo» e traccia il proiettile. Inserisci il secondo voluto nella casella «Intervallo», poi fai clic su «Calcoli» per vedere i risultati.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. La posizione del suolo (linea nera) si regola con la barra di scorrimento all&apos;estrema destra.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Aiuto 2 - Informazioni sul Campo 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Quando sai usare i vari strumenti del Campo 1, fai clic su «Nuovo lancio»: otterrai un nuovo proiettile.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Regola il tempo e lo zoom Y (decimali con il punto) in modo che la traiettoria riempia tutto il campo. Alza o abbassa il suolo in modo che l&apos;ultima posizione mostri il proiettile appoggiato sul suolo.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Scegli un&apos;immagine del moto. Sposta le linee rosse orizzontale e verticale finché si incrociano al suo centro.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Determina il tempo e inserisci il valore nella casella «Intervallo».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Fai clic su «Calcoli» per vedere la posizione esatta del proiettile al tempo scelto.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Aiuto: esercizi</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Il Campo 2 rappresenta un lancio obliquo: un proiettile è sparato con un certo angolo. Il suo moto in direzione orizzontale è determinato solo dalla sua velocità orizzontale. Il suo moto in direzione verticale è determinato dalla legge di gravità. La combinazione di questi due moti produce la sua traiettoria.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Le linee rosse orizzontale e verticale si spostano con le due barre di scorrimento, e la posizione del proiettile viene mostrata. Puoi verificare la precisione della tua misura facendo clic su «Calcolo».</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Il pulsante «Traccia» mostra le posizioni del proiettile. Puoi tracciare solo il moto orizzontale, solo il moto verticale o la combinazione dei moti orizzontale e verticale.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Se il grafico viene cancellato mentre sposti le linee rosse, puoi tracciarlo di nuovo con il pulsante «Traccia».</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. Usa il pulsante «Cancella» per cancellare il grafico prima di tracciarne un altro. Usa il pulsante «Ripristina» per tornare ai valori originali dell&apos;esempio.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Per determinare i valori esatti della posizione, scegli un&apos;etichetta con l&apos;intervallo e traccia il proiettile. Inserisci l&apos;intervallo nella casella «Intervallo», poi fai clic su «Calcolo» per vedere i risultati.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Gli zoom orizzontale e verticale (decimali con il punto, per es. 0.5) servono a regolare la posizione della traiettoria sullo schermo.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Aiuto 5 - Informazioni sul Campo 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Quando sai usare i vari strumenti del Campo 2, fai clic su «Nuovo lancio»: otterrai un nuovo proiettile.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Regola gli intervalli di tempo e gli zoom in modo che la traiettoria riempia tutto il campo.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Scegli un&apos;immagine della traiettoria. Sposta le linee rosse orizzontale e verticale finché si incrociano al suo centro.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Determina l&apos;intervallo di tempo e inserisci il valore nella casella «Intervallo».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Fai clic su «Calcolo» per vedere la posizione esatta del proiettile nell&apos;intervallo di tempo scelto.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Nota: con velocità molto grandi, gli zoom possono richiedere valori decimali come 0.15 o 0.2 (con il punto).</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Aiuto: esercizi</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. La posizione orizzontale del proiettile è determinata dalla velocità orizzontale. L&apos;equazione del moto è:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = distanza orizzontale</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = velocità orizzontale</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = tempo</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. La posizione verticale del proiettile è determinata dalla velocità verticale, che a sua volta è determinata solo dalla forza di gravità. L&apos;equazione del moto è:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = distanza verticale</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. La combinazione di questi due moti dà l&apos;equazione della traiettoria, che è una parabola.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Equazioni del moto</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. La posizione orizzontale del proiettile è determinata dalla velocità orizzontale. L&apos;equazione del moto è:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = distanza orizzontale</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = velocità di lancio del proiettile</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = velocità orizzontale</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = angolo di elevazione iniziale del proiettile</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = tempo</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. La posizione verticale del proiettile è determinata dalla velocità verticale, che a sua volta è determinata dalla velocità verticale iniziale e dalla forza di gravità. L&apos;equazione del moto è:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsenA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = distanza verticale</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsenA = velocità verticale iniziale</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. La combinazione di questi due moti dà l&apos;equazione della traiettoria, che è una parabola.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Equazioni del moto</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Salva immagine…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copia tabella</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Salva tabella…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Non è tracciato nulla, quindi non c’è ancora una tabella.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Distanza orizzontale (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Distanza verticale (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Immagine salvata come %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Immagine copiata</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>Immagine PNG a dimensione doppia, per la stampa (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabella CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Tabella di %n punto copiata</numerusform>
            <numerusform>Tabella di %n punti copiata</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Tabella di %n punto salvata come %1</numerusform>
            <numerusform>Tabella di %n punti salvata come %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>grafico cancellato</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>niente tracciato</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 punto, a %1 secondi</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>sul punto a %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>sui punti a %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 punto, a 1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n punto, da %1 a %2 secondi</numerusform>
            <numerusform>%n punti, da %1 a %2 secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n oltre il bordo destro</numerusform>
            <numerusform>%n oltre il bordo destro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n oltre il bordo inferiore</numerusform>
            <numerusform>%n oltre il bordo inferiore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n oltre il bordo sinistro</numerusform>
            <numerusform>%n oltre il bordo sinistro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n oltre il bordo superiore</numerusform>
            <numerusform>%n oltre il bordo superiore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Grafico</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>suono attivato</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>suono disattivato</translation>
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
        <translation>Aiuto</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili in questo momento</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Questo programma può essere copiato liberamente per l&apos;insegnamento, ma non venduto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info di &amp;sistema...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aiuto 1 -- Informazioni generali</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Scegli la dimostrazione o la sessione di esercitazione.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Altri programmi su:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Questo programma è stato progettato da Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Invia le tue domande a:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
