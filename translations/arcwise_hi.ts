<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>विंडो Qt प्लेटफ़ॉर्म प्लगइन &lt;name&gt; के ज़रिए दिखाएँ, जैसे xcb, wayland या offscreen।</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>विंडो को दाएँ से बाएँ की ओर व्यवस्थित करें।</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, गुरुत्व के अधीन प्रक्षेप्यों की उड़ान की एक प्रयोगशाला।
बिना विकल्पों के यह अपनी विंडो डेस्कटॉप पर खोलता है।</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>यह सहायता दिखाकर बाहर निकलें।</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>प्रोग्राम का नाम और संस्करण दिखाकर बाहर निकलें।</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>&lt;percent&gt; ज़ूम पर शुरू करें, जिसे 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 और 300 में से सबसे निकट वाले मान पर लिया जाता है; या &quot;fit&quot; देने पर उस सबसे बड़े ज़ूम पर, जिसमें दोनों क्षेत्र स्क्रीन पर पूरे दिखें। Ctrl+Plus, Ctrl+Minus और Ctrl+0 हर विंडो में ज़ूम बदलते हैं।</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>अनपेक्षित तर्क &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>ज़ूम &apos;%1&apos; न तो प्रतिशत है और न ही &quot;fit&quot;।</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>विंडो दिखाने के लिए कोई डिस्प्ले नहीं है: X11 के लिए DISPLAY या Wayland के लिए WAYLAND_DISPLAY सेट करें, या QT_QPA_PLATFORM से कोई दूसरा Qt प्लेटफ़ॉर्म चुनें।</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>विंडो दिखाने के लिए डिस्प्ले तक नहीं पहुँचा जा सका: X11 के लिए DISPLAY या Wayland के लिए WAYLAND_DISPLAY जाँचें, या QT_QPA_PLATFORM से कोई दूसरा Qt प्लेटफ़ॉर्म चुनें।</translation>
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
        <translation>F10 कीबोर्ड को मेनू बार पर ले जाता है; जहाँ ब्राउज़र F10 अपने लिए रखता है, वहाँ Alt+M दबाएँ। ब्राउज़र ज़ूम (Ctrl+Plus) प्रयोगशाला को बड़ा करता है।</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>स्क्रीन रीडर के साथ प्रयोगशाला में उसका फ़ोकस (फ़ॉर्म) मोड चालू रखें: Tab और Shift+Tab नियंत्रणों के बीच ले जाते हैं, तीर कुंजियाँ विकल्पों में से चुनती हैं और प्लॉट के बिंदुओं पर आगे बढ़ती हैं, P उड़ान सुनाता है और M उसकी ध्वनि बंद या चालू करता है।</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Arcwise लोड हो रहा है…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>लोड हुआ: %1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Arcwise शुरू हो रहा है…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>यह ब्राउज़र Arcwise नहीं चला सकता</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>ब्राउज़र में Arcwise को WebAssembly और WebGL चाहिए। कृपया हार्डवेयर त्वरण की अनुमति के साथ नया Chrome, Edge, Firefox या Safari इस्तेमाल करें, या Linux या Windows के लिए डेस्कटॉप प्रोग्राम इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise रुक गया</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>प्रोग्राम रुक गया: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise समाप्त हो गया है</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Arcwise फिर से शुरू करें</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>आलेख बनाएँ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>नया प्रश्न</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>समय(sec)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Y आवर्धक</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>वेग(m/sec)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>समय अंतराल</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>ऊर्ध्वाधर पैमाना</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>फ़र्श स्तर</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>क्षैतिज पैमाना</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>गति के प्रकार</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>केवल ऊर्ध्वाधर</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>केवल क्षैतिज</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>क्षैतिज और ऊर्ध्वाधर</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>प्रदर्शन</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कुछ नहीं</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>क्षैतिज दूरी(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>पैमाना</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>ऊर्ध्वाधर दूरी(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>क्षैतिज दूरी की रेखा</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>ऊर्ध्वाधर दूरी की रेखा</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>फ़र्श की रेखा</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>क्षेत्र 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>प्रक्षेप्य के समीकरण</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बंद करें</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n सेकंड</numerusform>
            <numerusform>%n सेकंड</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 सेकंड</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>कोई उत्तर नहीं</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>क्षैतिज %1 मीटर, नीचे %2 मीटर</translation>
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
        <translation>आलेख बनाएँ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>नया प्रश्न</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>क्षैतिज पैमाना</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>ऊर्ध्वाधर पैमाना</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>अंतराल क्रमांक</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>प्रदर्शन विकल्प</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कुछ नहीं</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>केवल अंतराल</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>केवल समय</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>समय/अंतराल</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>गति के प्रकार</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>केवल ऊर्ध्वाधर</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>क्षैतिज और ऊर्ध्वाधर</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>केवल क्षैतिज</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>क्षैतिज(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>ऊँचाई(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>समायोजन</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>कोण(डिग्री)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>वेग(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>अंतराल संख्या</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>अंतराल(sec)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>आवर्धक</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>क्षैतिज दिशा</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>ऊर्ध्वाधर दिशा</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>क्रॉसहेयर की क्षैतिज स्थिति</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>क्रॉसहेयर की ऊर्ध्वाधर स्थिति</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>क्षेत्र 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>प्रक्षेप्य के समीकरण</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>अंतराल %1, %2 सेकंड</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>कोई उत्तर नहीं</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>क्षैतिज %1 मीटर, ऊपर %2 मीटर</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. क्षेत्र 1 में एक ऊँचे स्थान के शिखर से क्षैतिज दिशा में दागा गया प्रक्षेप्य दिखाया गया है। क्षैतिज दिशा में इसकी गति केवल इसके क्षैतिज वेग से निर्धारित होती है। ऊर्ध्वाधर दिशा में इसकी गति गुरुत्व के नियम से निर्धारित होती है। इन दोनों गतियों के मेल से इसका प्रक्षेप पथ बनता है।</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. क्षैतिज और ऊर्ध्वाधर लाल रेखाएँ दोनों स्लाइडरों से खिसकाई जाती हैं। प्रक्षेप्य की स्थिति दिखाई देती है। &quot;उत्तर&quot; बटन दबाकर आप अपने मापन की शुद्धता जाँच सकते हैं।</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. &quot;आलेख बनाएँ&quot; बटन से प्रक्षेप्य की स्थितियाँ दिखाई जाती हैं। आप केवल क्षैतिज गति, केवल ऊर्ध्वाधर गति, या क्षैतिज और ऊर्ध्वाधर दोनों गतियों का मेल आलेखित कर सकते हैं।</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. यदि लाल रेखाएँ खिसकाते समय आलेख मिट जाए, तो &quot;आलेख बनाएँ&quot; बटन से उसे फिर से बनाया जा सकता है।</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. अगला आलेख बनाने से पहले &quot;मिटाएँ&quot; बटन से पिछला आलेख मिटाएँ। उदाहरण के मूल मानों पर लौटने के लिए &quot;रीसेट&quot; बटन का प्रयोग करें।</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. सटीक स्थिति जानने के लिए &quot;समय&quot; विकल्प चुनकर प्रक्षेप्य का आलेख बनाएँ। फिर &quot;समय अंतराल&quot; खाने में समय का मान लिखें और परिणाम देखने के लिए &quot;उत्तर&quot; बटन दबाएँ।</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. फ़र्श की स्थिति (काली रेखा) सबसे दाईं ओर के स्लाइडर से बदली जा सकती है।</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>सहायता 2 - क्षेत्र 1 की जानकारी</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. क्षेत्र 1 के साधन सीख लेने पर &quot;नया प्रश्न&quot; बटन दबाएँ। इससे नया प्रक्षेप्य मिलेगा।</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. समय और Y आवर्धक को ऐसे समायोजित करें कि प्रक्षेप पथ पूरे क्षेत्र में फैल जाए। फ़र्श को ऊपर या नीचे करें, ताकि अपनी अंतिम स्थिति में प्रक्षेप्य फ़र्श पर टिका दिखे।</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. गति का कोई एक बिंदु चुनें। क्षैतिज और ऊर्ध्वाधर लाल रेखाओं को तब तक खिसकाएँ, जब तक वे उस बिंदु के केंद्र पर एक-दूसरे को न काटें।</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. समय ज्ञात करें और वह मान &quot;समय अंतराल&quot; खाने में लिखें।</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. चुने गए समय पर प्रक्षेप्य की सटीक स्थिति देखने के लिए &quot;उत्तर&quot; बटन दबाएँ।</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>सहायता: अभ्यास</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. क्षेत्र 2 में किसी कोण पर दागा गया प्रक्षेप्य दिखाया गया है। क्षैतिज दिशा में इसकी गति केवल इसके क्षैतिज वेग से निर्धारित होती है। ऊर्ध्वाधर दिशा में इसकी गति गुरुत्व के नियम से निर्धारित होती है। इन दोनों गतियों के मेल से इसका प्रक्षेप पथ बनता है।</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. क्षैतिज और ऊर्ध्वाधर लाल रेखाएँ दोनों स्लाइडरों से खिसकाई जाती हैं। प्रक्षेप्य की स्थिति दिखाई देती है। &quot;उत्तर&quot; बटन दबाकर आप अपने मापन की शुद्धता जाँच सकते हैं।</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. &quot;आलेख बनाएँ&quot; बटन से प्रक्षेप्य की स्थितियाँ दिखाई जाती हैं। आप केवल क्षैतिज गति, केवल ऊर्ध्वाधर गति, या क्षैतिज और ऊर्ध्वाधर दोनों गतियों का मेल आलेखित कर सकते हैं।</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. यदि लाल रेखाएँ खिसकाते समय आलेख मिट जाए, तो &quot;आलेख बनाएँ&quot; बटन से उसे फिर से बनाया जा सकता है।</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. अगला आलेख बनाने से पहले &quot;मिटाएँ&quot; बटन से पिछला आलेख मिटाएँ। उदाहरण के मूल मानों पर लौटने के लिए &quot;रीसेट&quot; बटन का प्रयोग करें।</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. स्थिति के सटीक मान जानने के लिए अंतराल वाला कोई विकल्प चुनकर प्रक्षेप्य का आलेख बनाएँ। फिर &quot;अंतराल क्रमांक&quot; खाने में अंतराल का क्रमांक लिखें और परिणाम देखने के लिए &quot;उत्तर&quot; बटन दबाएँ।</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. क्षैतिज और ऊर्ध्वाधर आवर्धकों से स्क्रीन पर प्रक्षेप पथ की स्थिति समायोजित की जा सकती है।</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>सहायता 5 - क्षेत्र 2 की जानकारी</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. क्षेत्र 2 के साधन सीख लेने पर &quot;नया प्रश्न&quot; बटन दबाएँ। इससे नया प्रक्षेप्य मिलेगा।</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. समय अंतरालों और XY आवर्धकों को ऐसे समायोजित करें कि प्रक्षेप पथ पूरे क्षेत्र में फैल जाए।</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. प्रक्षेप पथ का कोई एक बिंदु चुनें। क्षैतिज और ऊर्ध्वाधर लाल रेखाओं को तब तक खिसकाएँ, जब तक वे उस बिंदु के केंद्र पर एक-दूसरे को न काटें।</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. समय अंतराल का क्रमांक ज्ञात करें और वह मान &quot;अंतराल क्रमांक&quot; खाने में लिखें।</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. चुने गए समय पर प्रक्षेप्य की सटीक स्थिति देखने के लिए &quot;उत्तर&quot; बटन दबाएँ।</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>ध्यान दें: जब वेग के मान बहुत बड़े हों, तब XY आवर्धकों के लिए 0.15 या 0.2 जैसे दशमलव मान लेने पड़ सकते हैं।</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>सहायता: अभ्यास</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. प्रक्षेप्य की क्षैतिज स्थिति क्षैतिज वेग से निर्धारित होती है। गति का समीकरण है:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = क्षैतिज दूरी</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = क्षैतिज वेग</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = समय</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. प्रक्षेप्य की ऊर्ध्वाधर स्थिति ऊर्ध्वाधर वेग से निर्धारित होती है, और यह वेग केवल गुरुत्व बल से निर्धारित होता है। गति का समीकरण है:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = ऊर्ध्वाधर दूरी</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. इन दोनों गतियों के मेल से उड़ान पथ का समीकरण मिलता है, जो एक परवलयिक फलन है।</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>प्रक्षेप्य के समीकरण</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. प्रक्षेप्य की क्षैतिज स्थिति क्षैतिज वेग से निर्धारित होती है। गति का समीकरण है:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = क्षैतिज विस्थापन</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = प्रक्षेप्य का प्रक्षेपण वेग</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = क्षैतिज वेग</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = प्रक्षेप्य का प्रारंभिक उन्नयन कोण</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = समय</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. प्रक्षेप्य की ऊर्ध्वाधर स्थिति ऊर्ध्वाधर वेग से निर्धारित होती है, और यह वेग प्रारंभिक ऊर्ध्वाधर वेग तथा गुरुत्व बल से निर्धारित होता है। गति का समीकरण है:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = ऊर्ध्वाधर दूरी</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = प्रारंभिक ऊर्ध्वाधर वेग</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. इन दोनों गतियों के मेल से उड़ान पथ का समीकरण मिलता है, जो एक परवलयिक फलन है।</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>प्रक्षेप्य के समीकरण</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>चित्र कॉपी करें</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>चित्र सहेजें…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>तालिका कॉपी करें</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>तालिका सहेजें…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>अभी कुछ भी नहीं खींचा गया है, इसलिए अभी कोई तालिका नहीं है।</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>अंतराल</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>समय (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>क्षैतिज दूरी (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>ऊर्ध्वाधर दूरी (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>चित्र %1 के रूप में सहेजा गया</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 सहेजा नहीं जा सका</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>चित्र कॉपी किया गया</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>दोगुने आकार का PNG चित्र, छपाई के लिए (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV तालिका (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>%n बिंदु की तालिका कॉपी की गई</numerusform>
            <numerusform>%n बिंदुओं की तालिका कॉपी की गई</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>%n बिंदु की तालिका %1 के रूप में सहेजी गई</numerusform>
            <numerusform>%n बिंदुओं की तालिका %1 के रूप में सहेजी गई</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>आलेख मिटा दिया गया</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>अभी कुछ आलेखित नहीं</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n बिंदु, %1 से %2 सेकंड तक</numerusform>
            <numerusform>%n बिंदु, %1 से %2 सेकंड तक</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 बिंदु, 1 सेकंड पर</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 बिंदु, %1 सेकंड पर</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n दाएँ किनारे से बाहर</numerusform>
            <numerusform>%n दाएँ किनारे से बाहर</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n निचले किनारे से बाहर</numerusform>
            <numerusform>%n निचले किनारे से बाहर</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n बाएँ किनारे से बाहर</numerusform>
            <numerusform>%n बाएँ किनारे से बाहर</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n ऊपरी किनारे से बाहर</numerusform>
            <numerusform>%n ऊपरी किनारे से बाहर</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>%1 वाले बिंदु पर</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>%1 वाले बिंदुओं पर</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>आलेख</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>संस्करण %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>ध्वनि चालू</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>ध्वनि बंद</translation>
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
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>क्षेत्र 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>क्षेत्र 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>सिस्टम की जानकारी इस समय उपलब्ध नहीं है</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>इस प्रोग्राम की प्रतियाँ पढ़ाने के लिए बेझिझक बनाई जा सकती हैं, पर इसे बेचा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>सिस्टम जानकारी(&amp;S)...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 का परिचय</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>स्वागत है</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>सहायता 1 -- सामान्य जानकारी</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. प्रदर्शन सत्र या अभ्यास सत्र में से कोई एक चुनें।</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. अन्य सॉफ़्टवेयर यहाँ उपलब्ध है:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. इस प्रोग्राम की रचना Pellmore ने की है</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. सभी प्रश्न यहाँ भेजें:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बंद करें</translation>
    </message>
</context>
</TS>
