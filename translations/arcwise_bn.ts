<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>উইন্ডোগুলো Qt প্ল্যাটফর্ম প্লাগইন &lt;name&gt; দিয়ে দেখানো, যেমন xcb, wayland বা offscreen।</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>উইন্ডোগুলো ডান থেকে বামে সাজানো।</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise, অভিকর্ষের প্রভাবে প্রাসের উড্ডয়ন নিয়ে একটি পরীক্ষাগার।
কোনো বিকল্প ছাড়া এটি ডেস্কটপে নিজের উইন্ডোগুলো খোলে।</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>এই সাহায্য দেখিয়ে বেরিয়ে যাওয়া।</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>প্রোগ্রামের নাম ও সংস্করণ দেখিয়ে বেরিয়ে যাওয়া।</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>&lt;percent&gt; জুমে শুরু করা, যা 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 ও 300-এর মধ্যে নিকটতম ধাপে নেওয়া হয়; অথবা &quot;fit&quot; দিলে সেই সবচেয়ে বড় জুমে, যাতে দুটি ক্ষেত্রই পর্দায় পুরোপুরি দেখা যায়। Ctrl+Plus, Ctrl+Minus ও Ctrl+0 প্রতিটি উইন্ডোর জুম বদলায়।</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>অপ্রত্যাশিত আর্গুমেন্ট &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>জুম &apos;%1&apos; শতাংশও নয়, &quot;fit&quot;-ও নয়।</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>উইন্ডো দেখানোর মতো কোনো ডিসপ্লে নেই: X11-এর জন্য DISPLAY বা Wayland-এর জন্য WAYLAND_DISPLAY ঠিক করো, অথবা QT_QPA_PLATFORM দিয়ে অন্য কোনো Qt প্ল্যাটফর্ম বেছে নাও।</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>উইন্ডো দেখানোর ডিসপ্লেতে পৌঁছানো গেল না: X11-এর জন্য DISPLAY বা Wayland-এর জন্য WAYLAND_DISPLAY পরীক্ষা করো, অথবা QT_QPA_PLATFORM দিয়ে অন্য কোনো Qt প্ল্যাটফর্ম বেছে নাও।</translation>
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
        <translation>F10 কিবোর্ডকে মেনু বারে নিয়ে যায়; যেখানে ব্রাউজার F10 নিজের জন্য রাখে, সেখানে Alt+M চাপুন। ব্রাউজার জুম (Ctrl+Plus) পরীক্ষাগারকে বড় করে।</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>স্ক্রিন রিডার ব্যবহার করলে ল্যাবরেটরির ভেতরে তার ফোকাস (ফর্ম) মোড চালু রাখুন: Tab ও Shift+Tab নিয়ন্ত্রণগুলোর মধ্যে সরায়, তীর চাবিগুলো বিকল্প বেছে নেয় এবং প্লটের বিন্দুগুলোর মধ্যে এগোয়, P উড্ডয়ন বাজায় এবং M তার শব্দ বন্ধ বা চালু করে।</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Arcwise লোড হচ্ছে…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>লোড হয়েছে: %1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Arcwise চালু হচ্ছে…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>এই ব্রাউজার Arcwise চালাতে পারে না</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>ব্রাউজারে Arcwise-এর জন্য WebAssembly ও WebGL দরকার। হার্ডওয়্যার অ্যাক্সিলারেশনের অনুমতি দিয়ে নতুন Chrome, Edge, Firefox বা Safari ব্যবহার করুন, অথবা Linux বা Windows-এর ডেস্কটপ প্রোগ্রাম ইনস্টল করুন।</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise থেমে গেছে</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>প্রোগ্রাম থেমে গেছে: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise শেষ হয়েছে</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>আবার Arcwise চালু করুন</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>আঁকো</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>মুছে ফেলো</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>নতুন সমস্যা</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>উত্তর</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>সময়(sec)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Y বিবর্ধক</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>বেগ(m/sec)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>সময় ব্যবধান</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>উল্লম্ব স্কেল</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>মেঝের স্তর</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>অনুভূমিক স্কেল</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>গতির ধরন</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>শুধু উল্লম্ব</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>শুধু অনুভূমিক</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>অনুভূমিক ও উল্লম্ব</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>প্রদর্শন</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কিছু না</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>সময়</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>অনুভূমিক(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>স্কেল</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>উত্তর</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>উল্লম্ব(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>অনুভূমিক দূরত্বের রেখা</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>উল্লম্ব দূরত্বের রেখা</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>মেঝের রেখা</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>ক্ষেত্র 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>প্রাসের সমীকরণ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>অনুশীলনী</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>বন্ধ করো</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n সেকেন্ড</numerusform>
            <numerusform>%n সেকেন্ড</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 সেকেন্ড</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>কোনো উত্তর নেই</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>অনুভূমিকে %1 মিটার, নিচে %2 মিটার</translation>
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
        <translation>আঁকো</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>মুছে ফেলো</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>নতুন সমস্যা</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>উত্তর</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>অনুভূমিক স্কেল</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>উল্লম্ব স্কেল</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>ব্যবধান নম্বর</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>প্রদর্শনের বিকল্প</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কিছু না</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>শুধু ব্যবধান</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>শুধু সময়</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>সময়/ব্যবধান</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>গতির ধরন</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>শুধু উল্লম্ব</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>অনুভূমিক ও উল্লম্ব</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>শুধু অনুভূমিক</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>দূরত্ব(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>উচ্চতা(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>সমন্বয়</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>কোণ(ডিগ্রি)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>বেগ(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>ব্যবধান সংখ্যা</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>ব্যবধান(sec)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>বিবর্ধক</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>অনুভূমিক দিক</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>উল্লম্ব দিক</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>ক্রসহেয়ারের অনুভূমিক অবস্থান</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>ক্রসহেয়ারের উল্লম্ব অবস্থান</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>ক্ষেত্র 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>প্রাসের সমীকরণ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>অনুশীলনী</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>বন্ধ করো</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>ব্যবধান %1, %2 সেকেন্ড</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>কোনো উত্তর নেই</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>অনুভূমিকে %1 মিটার, উপরে %2 মিটার</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. ক্ষেত্র 1-এ একটি উঁচু স্থানের চূড়া থেকে অনুভূমিকভাবে নিক্ষিপ্ত একটি প্রাস দেখানো হয়েছে। অনুভূমিক দিকে এর গতি কেবল এর অনুভূমিক বেগ দিয়ে নির্ধারিত হয়। উল্লম্ব দিকে এর গতি অভিকর্ষের নিয়ম দিয়ে নির্ধারিত হয়। এই দুই গতির সমন্বয়ে এর গতিপথ তৈরি হয়।</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. দুটি স্লাইডার দিয়ে অনুভূমিক ও উল্লম্ব লাল রেখা সরানো যায়। প্রাসের অবস্থান দেখানো হয়। &quot;উত্তর&quot; বোতামে ক্লিক করে তুমি তোমার পরিমাপ কতটা নির্ভুল তা যাচাই করতে পারো।</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. &quot;আঁকো&quot; বোতাম দিয়ে প্রাসের অবস্থানগুলো দেখানো হয়। তুমি শুধু অনুভূমিক গতি, শুধু উল্লম্ব গতি, অথবা অনুভূমিক ও উল্লম্ব দুই গতির সমন্বয় আঁকতে পারো।</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. লাল রেখাগুলো সরানোর সময় লেখচিত্র মুছে গেলে &quot;আঁকো&quot; বোতাম দিয়ে তা আবার আঁকা যায়।</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. পরের লেখচিত্রের প্রস্তুতি হিসেবে &quot;মুছে ফেলো&quot; বোতাম দিয়ে আগেরটি মুছে ফেলো। উদাহরণের মূল মানে ফিরে যেতে &quot;রিসেট&quot; বোতাম ব্যবহার করো।</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. সঠিক অবস্থান জানতে &quot;সময়&quot; বিকল্পটি বেছে নিয়ে প্রাসটি আঁকো। তারপর &quot;সময় ব্যবধান&quot; ঘরে সময়ের মান লেখো এবং ফল দেখতে &quot;উত্তর&quot; বোতামে ক্লিক করো।</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. মেঝের অবস্থান (কালো রেখা) একেবারে ডান দিকের স্লাইডার দিয়ে বদলানো যায়।</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>সাহায্য 2 - ক্ষেত্র 1-এর তথ্য</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. ক্ষেত্র 1-এর সরঞ্জামে দক্ষ হলে &quot;নতুন সমস্যা&quot; চাপো। এতে নতুন প্রাস পাবে।</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. সময় ও Y বিবর্ধক এমনভাবে ঠিক করো যাতে গতিপথটি পুরো ক্ষেত্র জুড়ে থাকে। মেঝে ওঠাও বা নামাও, যাতে শেষ অবস্থানে প্রাসটিকে মেঝের উপর পড়ে থাকতে দেখা যায়।</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. গতির একটি বিন্দু বেছে নাও। অনুভূমিক ও উল্লম্ব লাল রেখা দুটি এমনভাবে সরাও যাতে তারা বিন্দুটির কেন্দ্রে পরস্পরকে ছেদ করে।</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. সময় নির্ণয় করো এবং সেই মান &quot;সময় ব্যবধান&quot; ঘরে লেখো।</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. বেছে নেওয়া সময়ে প্রাসের সঠিক অবস্থান দেখতে &quot;উত্তর&quot; বোতামে ক্লিক করো।</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>সাহায্য: অনুশীলনী</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. ক্ষেত্র 2-এ অনুভূমিকের সঙ্গে কোণ করে নিক্ষিপ্ত একটি প্রাস দেখানো হয়েছে। অনুভূমিক দিকে এর গতি কেবল এর অনুভূমিক বেগ দিয়ে নির্ধারিত হয়। উল্লম্ব দিকে এর গতি অভিকর্ষের নিয়ম দিয়ে নির্ধারিত হয়। এই দুই গতির সমন্বয়ে এর গতিপথ তৈরি হয়।</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. দুটি স্লাইডার দিয়ে অনুভূমিক ও উল্লম্ব লাল রেখা সরানো যায়। প্রাসের অবস্থান দেখানো হয়। &quot;উত্তর&quot; বোতামে ক্লিক করে তুমি তোমার পরিমাপ কতটা নির্ভুল তা যাচাই করতে পারো।</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. &quot;আঁকো&quot; বোতাম দিয়ে প্রাসের অবস্থানগুলো দেখানো হয়। তুমি শুধু অনুভূমিক গতি, শুধু উল্লম্ব গতি, অথবা অনুভূমিক ও উল্লম্ব দুই গতির সমন্বয় আঁকতে পারো।</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. লাল রেখাগুলো সরানোর সময় লেখচিত্র মুছে গেলে &quot;আঁকো&quot; বোতাম দিয়ে তা আবার আঁকা যায়।</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. পরের লেখচিত্রের প্রস্তুতি হিসেবে &quot;মুছে ফেলো&quot; বোতাম দিয়ে আগেরটি মুছে ফেলো। উদাহরণের মূল মানে ফিরে যেতে &quot;রিসেট&quot; বোতাম ব্যবহার করো।</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. অবস্থানের সঠিক মান জানতে ব্যবধান দেখায় এমন একটি বিকল্প বেছে নিয়ে প্রাসটি আঁকো। তারপর &quot;ব্যবধান নম্বর&quot; ঘরে ব্যবধানের নম্বর লেখো এবং ফল দেখতে &quot;উত্তর&quot; বোতামে ক্লিক করো।</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. অনুভূমিক ও উল্লম্ব বিবর্ধক দিয়ে পর্দায় গতিপথের অবস্থান ঠিক করা যায়।</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>সাহায্য 5 - ক্ষেত্র 2-এর তথ্য</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. ক্ষেত্র 2-এর সরঞ্জামে দক্ষ হলে &quot;নতুন সমস্যা&quot; চাপো। এতে নতুন প্রাস পাবে।</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. সময় ব্যবধান ও XY বিবর্ধক এমনভাবে ঠিক করো যাতে গতিপথটি পুরো ক্ষেত্র জুড়ে থাকে।</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. গতিপথের একটি বিন্দু বেছে নাও। অনুভূমিক ও উল্লম্ব লাল রেখা দুটি এমনভাবে সরাও যাতে তারা বিন্দুটির কেন্দ্রে পরস্পরকে ছেদ করে।</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. ব্যবধানের নম্বর নির্ণয় করো এবং সেই মান &quot;ব্যবধান নম্বর&quot; ঘরে লেখো।</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. বেছে নেওয়া সময়ে প্রাসের সঠিক অবস্থান দেখতে &quot;উত্তর&quot; বোতামে ক্লিক করো।</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>দ্রষ্টব্য: বেগের মান খুব বেশি হলে XY বিবর্ধকের জন্য 0.15 বা 0.2-এর মতো দশমিক মান ব্যবহার করতে হতে পারে।</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>সাহায্য: অনুশীলনী</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>বন্ধ করো</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. প্রাসের অনুভূমিক অবস্থান অনুভূমিক বেগ দিয়ে নির্ধারিত হয়। গতির সমীকরণটি হলো:</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = অনুভূমিক দূরত্ব</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = অনুভূমিক বেগ</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = সময়</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. প্রাসের উল্লম্ব অবস্থান উল্লম্ব বেগ দিয়ে নির্ধারিত হয়। এই বেগ আবার কেবল অভিকর্ষ বল দিয়ে নির্ধারিত হয়। গতির সমীকরণটি হলো:</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = উল্লম্ব দূরত্ব</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. এই দুই গতির সমন্বয়ে গতিপথের সমীকরণ মেলে, যা একটি অধিবৃত্তীয় ফাংশন।</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>প্রাসের সমীকরণ</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. প্রাসের অনুভূমিক অবস্থান অনুভূমিক বেগ দিয়ে নির্ধারিত হয়। গতির সমীকরণটি হলো:</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = x-অক্ষ বরাবর সরণ</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = প্রাসের নিক্ষেপ বেগ</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = অনুভূমিক বেগ</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = প্রাসের আদি উন্নতি কোণ</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = সময়</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. প্রাসের উল্লম্ব অবস্থান উল্লম্ব বেগ দিয়ে নির্ধারিত হয়। এই বেগ আবার আদি উল্লম্ব বেগ ও অভিকর্ষ বল দিয়ে নির্ধারিত হয়। গতির সমীকরণটি হলো:</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = উল্লম্ব দূরত্ব</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = আদি উল্লম্ব বেগ</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. এই দুই গতির সমন্বয়ে গতিপথের সমীকরণ মেলে, যা একটি অধিবৃত্তীয় ফাংশন।</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>প্রাসের সমীকরণ</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>ছবি কপি করুন</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>ছবি সংরক্ষণ করুন…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>সারণি কপি করুন</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>সারণি সংরক্ষণ করুন…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>এখনও কিছু আঁকা হয়নি, তাই এখনও কোনো সারণি নেই।</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>সেকেন্ড</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>ব্যবধান</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>সময় (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>অনুভূমিক দূরত্ব (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>উল্লম্ব দূরত্ব (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>ছবি %1 নামে সংরক্ষিত হয়েছে</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 সংরক্ষণ করা যায়নি</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>ছবি কপি হয়েছে</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG ছবি (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>দ্বিগুণ আকারের PNG ছবি, ছাপার জন্য (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF নথি (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV সারণি (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>%nটি বিন্দুর সারণি কপি হয়েছে</numerusform>
            <numerusform>%nটি বিন্দুর সারণি কপি হয়েছে</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>%nটি বিন্দুর সারণি %1 নামে সংরক্ষিত হয়েছে</numerusform>
            <numerusform>%nটি বিন্দুর সারণি %1 নামে সংরক্ষিত হয়েছে</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>লেখচিত্র মুছে ফেলা হয়েছে</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>কিছুই আঁকা হয়নি</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%nটি বিন্দু, %1 থেকে %2 সেকেন্ড</numerusform>
            <numerusform>%nটি বিন্দু, %1 থেকে %2 সেকেন্ড</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1টি বিন্দু, 1 সেকেন্ডে</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1টি বিন্দু, %1 সেকেন্ডে</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%nটি ডান প্রান্তের বাইরে</numerusform>
            <numerusform>%nটি ডান প্রান্তের বাইরে</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%nটি নিচের প্রান্তের বাইরে</numerusform>
            <numerusform>%nটি নিচের প্রান্তের বাইরে</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%nটি বাম প্রান্তের বাইরে</numerusform>
            <numerusform>%nটি বাম প্রান্তের বাইরে</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%nটি উপরের প্রান্তের বাইরে</numerusform>
            <numerusform>%nটি উপরের প্রান্তের বাইরে</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>বিন্দুর উপরে: %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>বিন্দুগুলোর উপরে: %1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>লেখচিত্র</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>সংস্করণ %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>শব্দ চালু</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>শব্দ বন্ধ</translation>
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
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>ক্ষেত্র 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>ক্ষেত্র 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>পরিচিতি</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>প্রস্থান</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>সিস্টেমের তথ্য এই মুহূর্তে পাওয়া যাচ্ছে না</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>শিক্ষাদানের জন্য এই প্রোগ্রাম অবাধে কপি করা যাবে, কিন্তু বিক্রি করা যাবে না।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>সিস্টেমের তথ্য(&amp;S)...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 পরিচিতি</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>স্বাগতম</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>সাহায্য 1 -- সাধারণ তথ্য</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. প্রদর্শনী অথবা অনুশীলন পর্বের যেকোনো একটি বেছে নাও।</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. অন্যান্য সফটওয়্যার পাবে এখানে:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. এই প্রোগ্রামটির নকশা করেছে Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. সব প্রশ্ন পাঠাও এই ঠিকানায়:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>বন্ধ করো</translation>
    </message>
</context>
</TS>
