<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Onyesha madirisha kupitia programu-jalizi ya jukwaa la Qt &lt;name&gt;, kama vile xcb, wayland au offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Panga madirisha kutoka kulia kwenda kushoto.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, maabara ya mwendo wa vitu vilivyorushwa chini ya mvuto wa dunia.
Bila chaguo, hufungua madirisha yake kwenye eneo-kazi.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Chapisha msaada huu kisha utoke.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>Chapisha jina na toleo la programu kisha utoke.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>Anza kwa ukuzaji wa &lt;percent&gt;, uliosogezwa hadi ulio karibu zaidi kati ya 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 na 300, au kwa &quot;fit&quot; katika ukuzaji mkubwa zaidi unaoonyesha viwanja vyote viwili kikamilifu kwenye skrini. Ctrl+Plus, Ctrl+Minus na Ctrl+0 hubadilisha ukuzaji katika kila dirisha.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Hoja isiyotarajiwa &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>Ukuzaji &apos;%1&apos; si asilimia wala &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>hakuna skrini ya kuonyesha madirisha: weka DISPLAY kwa X11 au WAYLAND_DISPLAY kwa Wayland, au chagua jukwaa jingine la Qt kwa QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>skrini ya kuonyesha madirisha haikuweza kufikiwa: kagua DISPLAY kwa X11 au WAYLAND_DISPLAY kwa Wayland, au chagua jukwaa jingine la Qt kwa QT_QPA_PLATFORM.</translation>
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
        <translation>F10 hupeleka kibodi kwenye upau wa menyu; pale kivinjari kinapojiwekea F10, bonyeza Alt+M. Kukuza kwa kivinjari (Ctrl+Jumlisha) hufanya maabara kuwa kubwa zaidi.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>Ukiwa na kisoma skrini, acha hali yake ya kulenga (fomu) ikiwa imewashwa ndani ya maabara: Tab na Shift+Tab huhama kati ya vidhibiti, vitufe vya mishale huchagua kati ya chaguo na hupita vitone vya mchoro, P hucheza mruko na M huzima au huwasha sauti yake.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Inapakia Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>Imepakiwa: %1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Inaanzisha Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>Kivinjari hiki hakiwezi kuendesha Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise kwenye kivinjari inahitaji WebAssembly na WebGL. Tafadhali tumia Chrome, Edge, Firefox au Safari ya karibuni ukiruhusu uharakishaji wa maunzi, au sakinisha programu ya kompyuta ya Linux au Windows.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise imesimama</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>Programu imesimama: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise imekwisha</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Anzisha Arcwise tena</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>Chora</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka upya</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Swali Jipya</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Majibu</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>Muda(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Kikuzaji Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>Kasi(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Kipindi</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Kipimo Wima</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>Sakafu</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Kipimo Mlalo</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Aina za Mwendo</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Wima tu</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Mlalo tu</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Mlalo na wima</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Onyesha</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Bila</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Muda</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Mlalo(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Kipimo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Jibu</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Wima(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>Mstari wa umbali wa mlalo</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>Mstari wa umbali wa wima</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>Mstari wa sakafu</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>Uwanja 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Milinganyo ya Mwendo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Msaada</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Mazoezi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Funga</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>sekunde %n</numerusform>
            <numerusform>sekunde %n</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>sekunde 1</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>hakuna majibu</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>mita %1 kwa mlalo, mita %2 kwenda chini</translation>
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
        <translation>Chora</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka upya</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>Swali Jipya</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Jibu</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Kipimo Mlalo</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Kipimo Wima</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Kipindi</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Lebo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Bila</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>Kipindi tu</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>Muda tu</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>Muda/kipindi</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>Aina za Mwendo</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>Wima tu</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>Mlalo na wima</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>Mlalo tu</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>Mlalo(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>Kimo(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Marekebisho</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>Pembe(nyuzi)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>Kasi(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>Idadi ya Vipindi</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>Kipindi Δt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>Vikuzaji</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>Mlalo</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>Wima</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>Nafasi ya mlalo ya msalaba</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>Nafasi ya wima ya msalaba</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>Uwanja 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Milinganyo ya Mwendo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Msaada</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Mazoezi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>kipindi %1, sekunde %2</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>hakuna jibu</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>mita %1 kwa mlalo, mita %2 kwenda juu</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Uwanja 1 unaonyesha kitu kilichorushwa kwa mlalo kutoka juu ya mwinuko. Mwendo wake katika mwelekeo mlalo huamuliwa na kasi yake ya mlalo pekee. Mwendo wake katika mwelekeo wima huamuliwa na sheria ya mvuto. Mienendo hii miwili kwa pamoja huunda njia ya mwendo wa kitu hicho.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Mistari myekundu ya mlalo na wima husogezwa kwa vitelezi viwili. Nafasi ya kitu huonyeshwa. Unaweza kukagua usahihi wa kipimo chako kwa kubofya kitufe cha Majibu.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Kitufe cha Chora hutumika kuonyesha nafasi za kitu. Unaweza kuchora mwendo mlalo pekee, mwendo wima pekee, au mienendo yote miwili kwa pamoja.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. Mchoro ukifutika wakati unasogeza mistari myekundu, unaweza kuuchora tena kwa kitufe cha Chora.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. Tumia kitufe cha Futa kufuta mchoro kabla ya kuchora mwingine. Tumia kitufe cha Weka upya kurudi kwenye thamani za awali za mfano.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Ili kupata nafasi kamili, chagua kuonyesha Muda kisha chora mwendo wa kitu. Andika thamani ya muda katika kisanduku cha Kipindi, kisha bofya kitufe cha Majibu kuona matokeo.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. Kimo cha sakafu (mstari mweusi) hurekebishwa kwa kitelezi cha kulia kabisa.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>Msaada 2 - Maelezo ya Uwanja 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. Ukishazoea kutumia vifaa mbalimbali vya Uwanja 1, bofya kitufe cha Swali Jipya. Utapata kitu kipya cha kurusha.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. Rekebisha muda na Kikuzaji Y ili njia ya mwendo ijaze uwanja wote. Pandisha au shusha sakafu hadi nafasi ya mwisho ionyeshe kitu kikiwa kimetua juu ya sakafu.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. Chagua picha moja ya mwendo. Sogeza mistari myekundu ya mlalo na wima hadi ikatane katikati ya picha hiyo.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. Tambua muda, kisha andika thamani hiyo katika kisanduku cha Kipindi.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Bofya kitufe cha Majibu kuona mahali kamili pa kitu kwa muda uliochaguliwa.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Msaada: Mazoezi</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. Uwanja 2 unaonyesha kitu kilichorushwa kwa pembe fulani. Mwendo wake katika mwelekeo mlalo huamuliwa na kasi yake ya mlalo pekee. Mwendo wake katika mwelekeo wima huamuliwa na sheria ya mvuto. Mienendo hii miwili kwa pamoja huunda njia ya mwendo wa kitu hicho.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. Mistari myekundu ya mlalo na wima husogezwa kwa vitelezi viwili. Nafasi ya kitu huonyeshwa. Unaweza kukagua usahihi wa kipimo chako kwa kubofya kitufe cha Jibu.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. Kitufe cha Chora hutumika kuonyesha nafasi za kitu. Unaweza kuchora mwendo mlalo pekee, mwendo wima pekee, au mienendo yote miwili kwa pamoja.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. Mchoro ukifutika wakati unasogeza mistari myekundu, unaweza kuuchora tena kwa kitufe cha Chora.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. Tumia kitufe cha Futa kufuta mchoro kabla ya kuchora mwingine. Tumia kitufe cha Weka upya kurudi kwenye thamani za awali za mfano.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. Ili kupata thamani kamili za nafasi, chagua lebo yenye Kipindi kisha chora mwendo wa kitu. Andika namba ya kipindi katika kisanduku cha Kipindi, kisha bofya kitufe cha Jibu kuona matokeo.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. Vikuzaji vya mlalo na wima hutumika kurekebisha nafasi ya njia ya mwendo kwenye skrini.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>Msaada 5 - Maelezo ya Uwanja 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. Ukishazoea kutumia vifaa mbalimbali vya Uwanja 2, bofya kitufe cha Swali Jipya. Utapata kitu kipya cha kurusha.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. Rekebisha vipindi vya muda na Vikuzaji XY ili njia ya mwendo ijaze uwanja wote.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. Chagua picha moja kwenye njia ya mwendo. Sogeza mistari myekundu ya mlalo na wima hadi ikatane katikati ya picha hiyo.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. Tambua kipindi cha muda, kisha andika thamani hiyo katika kisanduku cha Kipindi.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. Bofya kitufe cha Jibu kuona mahali kamili pa kitu katika kipindi kilichochaguliwa.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>Kumbuka: Kasi ikiwa kubwa sana, huenda ukahitaji kutumia desimali kama 0.15 au 0.2 kwa Vikuzaji XY.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>Msaada: Mazoezi</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>Funga</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Nafasi ya mlalo ya kitu huamuliwa na kasi ya mlalo. Mlinganyo wa mwendo ni:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = umbali wa mlalo</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = kasi ya mlalo</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = muda</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. Nafasi ya wima ya kitu huamuliwa na kasi ya wima. Kasi hii nayo huamuliwa na nguvu ya mvuto pekee. Mlinganyo wa mwendo ni:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = umbali wa wima</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Mienendo hii miwili kwa pamoja hutoa mlinganyo wa njia ya mwendo, ambayo ni parabola.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>Milinganyo ya Mwendo</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. Nafasi ya mlalo ya kitu huamuliwa na kasi ya mlalo. Mlinganyo wa mwendo ni:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = umbali wa mlalo</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = kasi ambayo kitu kinarushwa nayo</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = kasi ya mlalo</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = pembe ya mwinuko wakati wa kurushwa</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = muda</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. Nafasi ya wima ya kitu huamuliwa na kasi ya wima. Kasi hii nayo huamuliwa na kasi ya awali ya wima na nguvu ya mvuto. Mlinganyo wa mwendo ni:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = umbali wa wima</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = kasi ya awali ya wima</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. Mienendo hii miwili kwa pamoja hutoa mlinganyo wa njia ya mwendo, ambayo ni parabola.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>Milinganyo ya Mwendo</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Nakili Picha</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Hifadhi Picha…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Nakili Jedwali</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>Hifadhi Jedwali…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>Hakuna kilichochorwa, kwa hiyo bado hakuna jedwali.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Kipindi</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Muda (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>Umbali wa mlalo (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>Umbali wa wima (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Picha imehifadhiwa kama %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Imeshindwa kuhifadhi %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Picha imenakiliwa</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Picha ya PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>Picha ya PNG ya ukubwa mara mbili, kwa kuchapisha (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Hati ya PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Jedwali la CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>Jedwali la nukta %n limenakiliwa</numerusform>
            <numerusform>Jedwali la nukta %n limenakiliwa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>Jedwali la nukta %n limehifadhiwa kama %1</numerusform>
            <numerusform>Jedwali la nukta %n limehifadhiwa kama %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>mchoro umefutwa</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>hakuna kilichochorwa</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>nukta %n, sekunde %1 hadi %2</numerusform>
            <numerusform>nukta %n, sekunde %1 hadi %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>nukta 1, katika sekunde 1</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>nukta 1, katika sekunde %1</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n iko nje ya ukingo wa kulia</numerusform>
            <numerusform>%n ziko nje ya ukingo wa kulia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n iko nje ya ukingo wa chini</numerusform>
            <numerusform>%n ziko nje ya ukingo wa chini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n iko nje ya ukingo wa kushoto</numerusform>
            <numerusform>%n ziko nje ya ukingo wa kushoto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n iko nje ya ukingo wa juu</numerusform>
            <numerusform>%n ziko nje ya ukingo wa juu</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>kwenye nukta ya %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>kwenye nukta za %1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>Mchoro</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Toleo %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>sauti imewashwa</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>sauti imezimwa</translation>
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
        <translation>Msaada</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>Uwanja 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Uwanja 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Kuhusu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Toka</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Taarifa za Mfumo Hazipatikani kwa Sasa</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>Programu hii inaweza kunakiliwa kwa uhuru kwa ajili ya kufundishia, lakini isiuzwe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Mfumo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Kuhusu %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>Karibu</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Msaada 1 -- Maelezo ya Jumla</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. Chagua sehemu ya Maonyesho au ya Mazoezi.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. Programu zaidi zinapatikana:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. Programu hii imebuniwa na Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. Tuma maswali yote kwa:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Funga</translation>
    </message>
</context>
</TS>
