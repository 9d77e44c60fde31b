<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Affiche les fenêtres par le module de plateforme Qt &lt;name&gt;, par exemple xcb, wayland ou offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Dispose les fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, un laboratoire du vol des projectiles soumis à la pesanteur.
Sans option, il ouvre ses fenêtres sur le bureau.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Affiche le nom et la version du programme et quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>aucun écran où afficher les fenêtres&#xa0;: définissez DISPLAY pour X11 ou WAYLAND_DISPLAY pour Wayland, ou choisissez une autre plateforme Qt avec QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>l&apos;écran où afficher les fenêtres est injoignable&#xa0;: vérifiez DISPLAY pour X11 ou WAYLAND_DISPLAY pour Wayland, ou choisissez une autre plateforme Qt avec QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Démarre avec un zoom de &lt;percent&gt;, ramené au plus proche de 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 et 300, ou avec «&#xa0;fit&#xa0;» au plus grand qui montre les deux terrains en entier à l&apos;écran. Ctrl+Plus, Ctrl+Moins et Ctrl+0 changent le zoom dans toutes les fenêtres.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>Le zoom «&#xa0;%1&#xa0;» n&apos;est ni un pourcentage ni «&#xa0;fit&#xa0;».</translation>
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
        <translation>F10 amène le clavier à la barre de menus ; là où le navigateur garde F10 pour lui, appuyez sur Alt+M. Le zoom du navigateur (Ctrl+Plus) agrandit le laboratoire.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Avec un lecteur d’écran, gardez son mode focus (formulaires) activé dans le laboratoire : Tab et Maj+Tab passent d’une commande à l’autre, les flèches choisissent parmi les options et parcourent les points du tracé, P fait entendre le vol et M coupe ou rétablit son son.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Chargement d’Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Chargé : %1 %</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Démarrage d’Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Ce navigateur ne peut pas exécuter Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise dans le navigateur a besoin de WebAssembly et de WebGL. Utilisez un Chrome, Edge, Firefox ou Safari récent avec l’accélération matérielle autorisée, ou installez le programme de bureau pour Linux ou Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise s’est arrêté</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Le programme s’est arrêté : %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise est terminé</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Redémarrer Arcwise</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Nouveau tir</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Temps(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Zoom Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Vitesse(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Échelle vert.</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Échelle horiz.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Types de mouvement</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Vertical seul</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Horizontal seul</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Horizontal et vertical</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Dist. H(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Chute(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Ligne de distance horizontale</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Ligne de distance verticale</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Ligne du sol</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Terrain 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Équations du mouvement</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>aucun calcul</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>%1 mètres à l&apos;horizontale, %2 mètres vers le bas</translation>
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
            <numerusform>%n secondes</numerusform>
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
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Nouveau tir</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Échelle horiz.</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Échelle vert.</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Temps/interv.</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Types de mouvement</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Vertical seul</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Horizontal et vertical</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Horizontal seul</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Dist. H(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Dist. V(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Angle(degrés)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Vitesse(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Intervalles</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Pas Δt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Zooms</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>Direction H</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>Direction V</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Position horizontale du réticule</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Position verticale du réticule</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Terrain 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Équations du mouvement</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>intervalle %1, %2 secondes</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>aucun calcul</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>%1 mètres à l&apos;horizontale, %2 mètres de hauteur</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Le Terrain 1 représente un tir horizontal&#xa0;: un projectile est tiré horizontalement du sommet d&apos;une élévation. Son mouvement horizontal est déterminé uniquement par sa vitesse horizontale. Son mouvement vertical est déterminé par la loi de la pesanteur. La combinaison de ces deux mouvements produit sa trajectoire.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Les deux barres de défilement déplacent les lignes rouges horizontale et verticale. La position du projectile est affichée. Cliquez sur «&#xa0;Calculs&#xa0;» pour vérifier la précision de votre mesure.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Le bouton «&#xa0;Tracer&#xa0;» affiche les positions du projectile. Vous pouvez tracer le mouvement horizontal seul, le mouvement vertical seul ou la combinaison des deux.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Si le tracé s&apos;efface pendant que vous déplacez les lignes rouges, «&#xa0;Tracer&#xa0;» le trace de nouveau.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. «&#xa0;Effacer&#xa0;» efface le tracé pour préparer le suivant. «&#xa0;Réinitialiser&#xa0;» rétablit les valeurs d&apos;origine de l&apos;exemple.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Pour la position exacte, choisissez l&apos;affichage «&#xa0;Temps&#xa0;» et tracez le projectile. Entrez la seconde voulue dans la case «&#xa0;Intervalle&#xa0;», puis cliquez sur «&#xa0;Calculs&#xa0;» pour voir les résultats.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. La position du sol (ligne noire) se règle avec la barre de défilement tout à droite.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Aide 2 - Informations sur le Terrain 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Quand vous maîtrisez les différents outils du Terrain 1, cliquez sur «&#xa0;Nouveau tir&#xa0;»&#xa0;: vous obtenez un nouveau projectile.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Réglez le temps et le zoom Y (décimales avec un point) pour que la trajectoire remplisse tout le terrain. Montez ou descendez le sol pour que la dernière position montre le projectile posé sur le sol.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Choisissez une image du mouvement. Déplacez les lignes rouges horizontale et verticale jusqu&apos;à ce qu&apos;elles se croisent en son centre.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Déterminez le temps et entrez cette valeur dans la case «&#xa0;Intervalle&#xa0;».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Cliquez sur «&#xa0;Calculs&#xa0;» pour voir la position exacte du projectile au temps choisi.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Aide&#xa0;: exercices</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Le Terrain 2 représente un tir oblique&#xa0;: un projectile est tiré avec un angle. Son mouvement horizontal est déterminé uniquement par sa vitesse horizontale. Son mouvement vertical est déterminé par la loi de la pesanteur. La combinaison de ces deux mouvements produit sa trajectoire.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Les deux barres de défilement déplacent les lignes rouges horizontale et verticale. La position du projectile est affichée. Cliquez sur «&#xa0;Calcul&#xa0;» pour vérifier la précision de votre mesure.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Le bouton «&#xa0;Tracer&#xa0;» affiche les positions du projectile. Vous pouvez tracer le mouvement horizontal seul, le mouvement vertical seul ou la combinaison des deux.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Si le graphique s&apos;efface pendant que vous déplacez les lignes rouges, «&#xa0;Tracer&#xa0;» le trace de nouveau.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. «&#xa0;Effacer&#xa0;» efface le tracé pour préparer le suivant. «&#xa0;Réinitialiser&#xa0;» rétablit les valeurs d&apos;origine de l&apos;exemple.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Pour les valeurs exactes de la position, choisissez une étiquette avec l&apos;intervalle et tracez le projectile. Entrez l&apos;intervalle dans la case «&#xa0;Intervalle&#xa0;», puis cliquez sur «&#xa0;Calcul&#xa0;» pour voir les résultats.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Les zooms horizontal et vertical (décimales avec un point, p. ex. 0.5) ajustent la position de la trajectoire à l&apos;écran.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Aide 5 - Informations sur le Terrain 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Quand vous maîtrisez les différents outils du Terrain 2, cliquez sur «&#xa0;Nouveau tir&#xa0;»&#xa0;: vous obtenez un nouveau projectile.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Réglez les intervalles de temps et les zooms pour que la trajectoire remplisse tout le terrain.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Choisissez une image de la trajectoire. Déplacez les deux lignes rouges jusqu&apos;à ce qu&apos;elles se croisent en son centre.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Déterminez l&apos;intervalle de temps et entrez cette valeur dans la case «&#xa0;Intervalle&#xa0;».</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Cliquez sur «&#xa0;Calcul&#xa0;» pour voir la position exacte du projectile à l&apos;intervalle de temps choisi.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Remarque&#xa0;: pour de très grandes vitesses, les zooms peuvent demander des valeurs décimales comme 0.15 ou 0.2 (avec un point).</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Aide&#xa0;: exercices</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. La position horizontale du projectile est déterminée par la vitesse horizontale. L&apos;équation du mouvement est&#xa0;:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = distance horizontale</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = vitesse horizontale</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = temps</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. La position verticale du projectile est déterminée par la vitesse verticale. Celle-ci est déterminée uniquement par la force de pesanteur. L&apos;équation du mouvement est&#xa0;:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = distance verticale</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. La combinaison de ces deux mouvements donne l&apos;équation de la trajectoire, qui est une parabole.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Équations du mouvement</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. La position horizontale du projectile est déterminée par la vitesse horizontale. L&apos;équation du mouvement est&#xa0;:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = distance horizontale</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = vitesse de lancement du projectile</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = vitesse horizontale</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = angle de tir initial du projectile</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = temps</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. La position verticale du projectile est déterminée par la vitesse verticale. Celle-ci est déterminée par la vitesse verticale initiale et par la force de pesanteur. L&apos;équation du mouvement est&#xa0;:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = distance verticale</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = vitesse verticale initiale</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. La combinaison de ces deux mouvements donne l&apos;équation de la trajectoire, qui est une parabole.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Équations du mouvement</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Enregistrer le tableau…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Rien n’est tracé, il n’y a donc pas encore de tableau.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Distance horizontale (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Distance verticale (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Image enregistrée sous %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossible d’enregistrer %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>Image PNG en taille double, pour l’impression (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Tableau de %n point copié</numerusform>
            <numerusform>Tableau de %n points copié</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Tableau de %n point enregistré sous %1</numerusform>
            <numerusform>Tableau de %n points enregistré sous %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>tracé effacé</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>aucun tracé</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 point, à %1 secondes</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>sur le point à %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>sur les points à %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 point, à 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n point, de %1 à %2 secondes</numerusform>
            <numerusform>%n points, de %1 à %2 secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n au-delà du bord droit</numerusform>
            <numerusform>%n au-delà du bord droit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n au-delà du bord inférieur</numerusform>
            <numerusform>%n au-delà du bord inférieur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n au-delà du bord gauche</numerusform>
            <numerusform>%n au-delà du bord gauche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n au-delà du bord supérieur</numerusform>
            <numerusform>%n au-delà du bord supérieur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Tracé</translation>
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
        <translation>son activé</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>son désactivé</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Terrain 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Terrain 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Ce programme peut être copié librement pour l&apos;enseignement, mais pas vendu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aide 1 -- Informations générales</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Choisissez la séance de démonstration ou la séance d&apos;exercices.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. D&apos;autres logiciels sur&#xa0;:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Ce programme a été conçu par Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Adressez vos questions à&#xa0;:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
