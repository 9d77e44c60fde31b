<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>சாளரங்களை Qt இயங்குதளச் செருகுநிரல் &lt;name&gt; வழியாகக் காட்டவும், எ.கா. xcb, wayland அல்லது offscreen.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>சாளரங்களை வலமிருந்து இடமாக அமைக்கவும்.</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, ஈர்ப்பின் கீழ் எறிபொருள்களின் பறப்பை ஆராயும் ஓர் ஆய்வகம்.
விருப்பத் தேர்வுகள் இல்லாவிட்டால், அது தன் சாளரங்களை மேசைத்தளத்தில் திறக்கும்.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>இந்த உதவியைக் காட்டி வெளியேறவும்.</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>நிரலின் பெயரையும் பதிப்பையும் காட்டி வெளியேறவும்.</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>&lt;percent&gt; பெரிதாக்கத்தில் தொடங்கவும்; அது 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300 ஆகியவற்றில் மிக அருகில் உள்ளதாக எடுத்துக்கொள்ளப்படும். &quot;fit&quot; கொடுத்தால், இரண்டு களங்களும் திரையில் முழுமையாகத் தெரியும் மிகப் பெரிய பெரிதாக்கத்தில் தொடங்கும். Ctrl+Plus, Ctrl+Minus, Ctrl+0 ஆகியவை ஒவ்வொரு சாளரத்திலும் பெரிதாக்கத்தை மாற்றும்.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>எதிர்பாராத அளபுரு &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>பெரிதாக்கம் &apos;%1&apos; ஒரு சதவீதமும் அல்ல, &quot;fit&quot;-உம் அல்ல.</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>சாளரங்களைக் காட்ட எந்தத் திரையும் இல்லை: X11-க்கு DISPLAY அல்லது Wayland-க்கு WAYLAND_DISPLAY அமைக்கவும், அல்லது QT_QPA_PLATFORM மூலம் வேறு Qt இயங்குதளத்தைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>சாளரங்களைக் காட்ட வேண்டிய திரையை அணுக முடியவில்லை: X11-க்கு DISPLAY அல்லது Wayland-க்கு WAYLAND_DISPLAY-ஐச் சரிபார்க்கவும், அல்லது QT_QPA_PLATFORM மூலம் வேறு Qt இயங்குதளத்தைத் தேர்ந்தெடுக்கவும்.</translation>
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
        <translation>F10 விசைப்பலகையை மெனு பட்டிக்குக் கொண்டுசெல்லும்; உலாவி F10-ஐத் தனக்கென வைத்திருக்கும் இடத்தில் Alt+M அழுத்தவும். உலாவியின் பெரிதாக்கல் (Ctrl+Plus) ஆய்வகத்தைப் பெரிதாக்கும்.</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>திரை வாசிப்பானுடன், ஆய்வகத்தினுள் அதன் கவனக் (படிவ) பயன்முறையை இயக்கத்திலேயே வையுங்கள்: Tab, Shift+Tab கட்டுப்பாடுகளுக்கு இடையே நகர்த்தும்; அம்புக்குறி விசைகள் தேர்வுகளில் தேர்ந்தெடுக்கும், வரைபடத்தின் புள்ளிகளில் நகரும்; P பறப்பை ஒலிக்கச் செய்யும், M அதன் ஒலியை அணைக்கும் அல்லது இயக்கும்.</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Arcwise ஏற்றப்படுகிறது…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>ஏற்றப்பட்டது: %1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Arcwise தொடங்குகிறது…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>இந்த உலாவியால் Arcwise-ஐ இயக்க முடியாது</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>உலாவியில் Arcwise-க்கு WebAssembly, WebGL தேவை. வன்பொருள் முடுக்கம் அனுமதிக்கப்பட்ட புதிய Chrome, Edge, Firefox அல்லது Safari-ஐப் பயன்படுத்தவும், அல்லது Linux அல்லது Windows-க்கான கணினி நிரலை நிறுவவும்.</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise நின்றுவிட்டது</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>நிரல் நின்றுவிட்டது: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise முடிந்தது</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Arcwise-ஐ மீண்டும் தொடங்கு</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>வரை</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>மீட்டமை</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>அழி</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>புது வினா</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>விடைகள்</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>காலம்(sec)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Y உருப்பெருக்கி</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>திசைவேகம்(m/sec)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>கால இடைவெளி</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>உயர அளவு</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>தரை</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>கிடை அளவு</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>இயக்க வகைகள்</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>செங்குத்து</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>கிடைமட்டம்</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>இரண்டும்</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>காட்சி</translation>
    </message>
    <message>
        <source>None</source>
        <translation>மறை</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>காலம்</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>தூரம்(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>அளவுகோல்</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>விடை</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>இறக்கம்(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>கிடைமட்டத் தொலைவுக் கோடு</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>செங்குத்துத் தொலைவுக் கோடு</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>தரைக் கோடு</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>களம் 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>எறிபொருள் சமன்பாடுகள்</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>உதவி</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>பயிற்சிகள்</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>மூடு</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n வினாடி</numerusform>
            <numerusform>%n வினாடி</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 வினாடி</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>விடைகள் இல்லை</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>கிடையாக %1 மீட்டர், கீழே %2 மீட்டர்</translation>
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
        <translation>வரை</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>அழி</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>மீட்டமை</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>புது வினா</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>விடை</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>கிடை அளவு</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>உயர அளவு</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>இடை எண்</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>காட்சி</translation>
    </message>
    <message>
        <source>None</source>
        <translation>மறை</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>எண்</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>காலம்</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>இரண்டும்</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>இயக்க வகைகள்</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>செங்குத்து</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>இரண்டும்</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>கிடைமட்டம்</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>தூரம்(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>உயரம்(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>கோணம்(°)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>வேகம்(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>பிரிவுகள்</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>இடை(sec)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>பெருக்கம்</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>கிடை</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>செங்குத்து</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>குறுக்குக் கோடுகளின் கிடைமட்ட நிலை</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>குறுக்குக் கோடுகளின் செங்குத்து நிலை</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>களம் 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>எறிபொருள் சமன்பாடுகள்</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>உதவி</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>பயிற்சிகள்</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>இடைவெளி %1, %2 வினாடி</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>விடைகள் இல்லை</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>கிடையாக %1 மீட்டர், மேலே %2 மீட்டர்</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. களம் 1-இல், உயரமான இடத்திலிருந்து கிடைமட்டமாக எறியப்பட்ட எறிபொருள் உள்ளது. அதன் கிடைமட்ட இயக்கம் கிடைமட்டத் திசைவேகத்தை மட்டுமே சார்ந்தது; செங்குத்து இயக்கம் ஈர்ப்பு விதியைச் சார்ந்தது. இரண்டும் சேர்ந்து பாதை உருவாகிறது.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. இரண்டு நழுவிகள் கிடைமட்ட, செங்குத்துச் சிவப்புக் கோடுகளை நகர்த்துகின்றன; எறிபொருளின் நிலை தெரியும். உங்கள் அளவீட்டின் துல்லியத்தை &quot;விடைகள்&quot; பொத்தான் காட்டும்.</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. &quot;வரை&quot; பொத்தான் எறிபொருளின் நிலைகளைக் காட்டுகிறது. கிடைமட்ட இயக்கத்தை மட்டும், செங்குத்து இயக்கத்தை மட்டும், அல்லது இரண்டும் சேர்ந்த இயக்கத்தை வரையலாம்.</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. கோடுகளை நகர்த்தும்போது வரைபடம் அழிந்தால், &quot;வரை&quot; பொத்தானால் மீண்டும் வரையலாம்.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. அடுத்த வரைபடத்துக்கு முன் &quot;அழி&quot; பொத்தானால் அழிக்கவும்; &quot;மீட்டமை&quot; தொடக்க மதிப்புகளைத் திருப்பும்.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. துல்லியமான நிலைக்கு &quot;காலம்&quot; விருப்பத்துடன் வரையவும். பிறகு &quot;கால இடைவெளி&quot; பெட்டியில் காலத்தை உள்ளிட்டு &quot;விடைகள்&quot; பொத்தானைச் சொடுக்கவும்.</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. தரையின் நிலையை (கருப்புக் கோடு) வலது ஓரத்தில் உள்ள நழுவியால் மாற்றலாம்.</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>உதவி 2 - களம் 1 பற்றிய தகவல்</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. களம் 1-ஐப் பழகியபின் &quot;புது வினா&quot; பொத்தானைச் சொடுக்கவும்: புதிய எறிபொருள் கிடைக்கும்.</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. பாதை களம் முழுவதும் பரவ, காலத்தையும் Y உருப்பெருக்கியையும் அமைக்கவும். கடைசி நிலையில் எறிபொருள் தரையைத் தொடுமாறு தரையை நகர்த்தவும்.</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. இயக்கத்தின் ஒரு புள்ளியைத் தேர்ந்தெடுத்து, இரு சிவப்புக் கோடுகளும் அதன் மையத்தில் வெட்டும்வரை நகர்த்தவும்.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. காலத்தைக் கண்டறிந்து அந்த மதிப்பை &quot;கால இடைவெளி&quot; பெட்டியில் இடவும்.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. தேர்ந்தெடுத்த காலத்தில் எறிபொருளின் துல்லியமான இடத்தைக் காண &quot;விடைகள்&quot; பொத்தானைச் சொடுக்கவும்.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>உதவி: பயிற்சிகள்</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. களம் 2-இல், ஒரு கோணத்தில் எறியப்பட்ட எறிபொருள் உள்ளது. அதன் கிடைமட்ட இயக்கம் கிடைமட்டத் திசைவேகத்தை மட்டுமே சார்ந்தது; செங்குத்து இயக்கம் ஈர்ப்பு விதியைச் சார்ந்தது. இரண்டும் சேர்ந்து பாதை உருவாகிறது.</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. இரண்டு நழுவிகள் கிடைமட்ட, செங்குத்துச் சிவப்புக் கோடுகளை நகர்த்துகின்றன; எறிபொருளின் நிலை தெரியும். உங்கள் அளவீட்டின் துல்லியத்தை &quot;விடை&quot; பொத்தான் காட்டும்.</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. &quot;வரை&quot; பொத்தான் எறிபொருளின் நிலைகளைக் காட்டுகிறது. கிடைமட்ட இயக்கத்தை மட்டும், செங்குத்து இயக்கத்தை மட்டும், அல்லது இரண்டும் சேர்ந்த இயக்கத்தை வரையலாம்.</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. கோடுகளை நகர்த்தும்போது வரைபடம் அழிந்தால், &quot;வரை&quot; பொத்தானால் மீண்டும் வரையலாம்.</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. அடுத்த வரைபடத்துக்கு முன் &quot;அழி&quot; பொத்தானால் அழிக்கவும்; &quot;மீட்டமை&quot; தொடக்க மதிப்புகளைத் திருப்பும்.</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. துல்லியமான மதிப்புகளுக்கு &quot;எண்&quot; விருப்பத்துடன் வரையவும். பிறகு &quot;இடை எண்&quot; பெட்டியில் இடைவெளியின் எண்ணை உள்ளிட்டு &quot;விடை&quot; பொத்தானைச் சொடுக்கவும்.</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. கிடை, செங்குத்துப் பெருக்கங்களால் திரையில் பாதையின் நிலையைச் சரிசெய்யலாம்.</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>உதவி 5 - களம் 2 பற்றிய தகவல்</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. களம் 2-ஐப் பழகியபின் &quot;புது வினா&quot; பொத்தானைச் சொடுக்கவும்: புதிய எறிபொருள் கிடைக்கும்.</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. பாதை களம் முழுவதும் பரவ, பிரிவுகளையும் XY பெருக்கத்தையும் அமைக்கவும்.</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. பாதையின் ஒரு புள்ளியைத் தேர்ந்து, சிவப்புக் கோடுகள் அதன் மையத்தில் வெட்டும்வரை நகர்த்தவும்.</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. இடைவெளியின் எண்ணைக் கண்டறிந்து &quot;இடை எண்&quot; பெட்டியில் உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. அந்த இடைவெளியில் எறிபொருளின் துல்லியமான இடத்தை &quot;விடை&quot; பொத்தான் காட்டும்.</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>குறிப்பு: திசைவேகம் மிகப் பெரிதெனில், XY பெருக்கத்துக்கு 0.15, 0.2 போன்ற தசம மதிப்புகள் தேவைப்படலாம்.</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>உதவி: பயிற்சிகள்</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>மூடு</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. எறிபொருளின் கிடைமட்ட நிலை கிடைமட்டத் திசைவேகத்தால் தீர்மானிக்கப்படுகிறது. இயக்கச் சமன்பாடு:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = கிடைமட்டத் தொலைவு</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = கிடைமட்டத் திசைவேகம்</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = காலம்</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. செங்குத்து நிலை செங்குத்துத் திசைவேகத்தைச் சார்ந்தது; அது ஈர்ப்பு விசையை மட்டுமே சார்ந்தது. இயக்கச் சமன்பாடு:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = செங்குத்துத் தொலைவு</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. இந்த இரண்டு இயக்கங்களும் சேர்ந்து பறப்புப் பாதையின் சமன்பாட்டைத் தருகின்றன; அது ஒரு பரவளையச் சார்பு.</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>எறிபொருள் சமன்பாடுகள்</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. எறிபொருளின் கிடைமட்ட நிலை கிடைமட்டத் திசைவேகத்தால் தீர்மானிக்கப்படுகிறது. இயக்கச் சமன்பாடு:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = கிடைமட்டப் பயணம்</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = எறிபொருள் எறியப்படும் திசைவேகம்</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = கிடைமட்டத் திசைவேகம்</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = எறிபொருளின் தொடக்க ஏற்றக் கோணம்</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = கால அளவு</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. செங்குத்து நிலை செங்குத்துத் திசைவேகத்தைச் சார்ந்தது; அது தன் தொடக்க மதிப்பையும் ஈர்ப்பு விசையையும் சார்ந்தது. இயக்கச் சமன்பாடு:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = செங்குத்துத் தொலைவு</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = தொடக்கச் செங்குத்துத் திசைவேகம்</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. இந்த இரண்டு இயக்கங்களும் சேர்ந்து பறப்புப் பாதையின் சமன்பாட்டைத் தருகின்றன; அது ஒரு பரவளையச் சார்பு.</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>எறிபொருள் சமன்பாடுகள்</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>படத்தை நகலெடு</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>படத்தைச் சேமி…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>அட்டவணையை நகலெடு</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>அட்டவணையைச் சேமி…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>இன்னும் எதுவும் வரையப்படவில்லை, எனவே அட்டவணை இல்லை.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>வினாடி</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>இடைவெளி</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>நேரம் (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>கிடைமட்டத் தூரம் (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>செங்குத்துத் தூரம் (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>படம் %1 எனச் சேமிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 ஐச் சேமிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>படம் நகலெடுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG படம் (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>இரு மடங்கு அளவுள்ள PNG படம், அச்சிட (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF ஆவணம் (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV அட்டவணை (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>%n புள்ளியின் அட்டவணை நகலெடுக்கப்பட்டது</numerusform>
            <numerusform>%n புள்ளிகளின் அட்டவணை நகலெடுக்கப்பட்டது</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>%n புள்ளியின் அட்டவணை %1 எனச் சேமிக்கப்பட்டது</numerusform>
            <numerusform>%n புள்ளிகளின் அட்டவணை %1 எனச் சேமிக்கப்பட்டது</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>வரைபடம் அழிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>எதுவும் வரையப்படவில்லை</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n புள்ளி, %1 முதல் %2 வினாடி வரை</numerusform>
            <numerusform>%n புள்ளிகள், %1 முதல் %2 வினாடி வரை</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 புள்ளி, 1 வினாடியில்</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 புள்ளி, %1 வினாடியில்</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n வலது ஓரத்துக்கு அப்பால்</numerusform>
            <numerusform>%n வலது ஓரத்துக்கு அப்பால்</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n கீழ் ஓரத்துக்கு அப்பால்</numerusform>
            <numerusform>%n கீழ் ஓரத்துக்கு அப்பால்</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n இடது ஓரத்துக்கு அப்பால்</numerusform>
            <numerusform>%n இடது ஓரத்துக்கு அப்பால்</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n மேல் ஓரத்துக்கு அப்பால்</numerusform>
            <numerusform>%n மேல் ஓரத்துக்கு அப்பால்</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>புள்ளியில்: %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>புள்ளிகளில்: %1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>வரைபடம்</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>பதிப்பு %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>ஒலி இயக்கப்பட்டது</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>ஒலி நிறுத்தப்பட்டது</translation>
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
        <translation>உதவி</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>களம் 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>களம் 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>பற்றி</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>வெளியேறு</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>கணினித் தகவல் இப்போது கிடைக்கவில்லை</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>கற்பித்தலுக்காக இந்த நிரலைத் தாராளமாகப் படியெடுக்கலாம், ஆனால் விற்கக் கூடாது.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>கணினி(&amp;S)...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 பற்றி</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>நல்வரவு</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>உதவி 1 -- பொதுத் தகவல்</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. செயல்விளக்க அமர்வு அல்லது பயிற்சி அமர்வைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. மற்ற நிரல்கள்:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. இந்த நிரலை வடிவமைத்தது Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. கேள்விகளை அனுப்ப வேண்டிய முகவரி:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>மூடு</translation>
    </message>
</context>
</TS>
