<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>แสดงหน้าต่างผ่านปลั๊กอินแพลตฟอร์ม Qt &lt;name&gt; เช่น xcb, wayland หรือ offscreen</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>จัดวางหน้าต่างจากขวาไปซ้าย</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise ห้องปฏิบัติการสำหรับศึกษาการเคลื่อนที่แบบโพรเจกไทล์ภายใต้แรงโน้มถ่วง
เมื่อไม่ระบุตัวเลือก โปรแกรมจะเปิดหน้าต่างบนเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>พิมพ์วิธีใช้นี้แล้วออก</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>พิมพ์ชื่อและเวอร์ชันของโปรแกรมแล้วออก</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>เริ่มด้วยการซูม &lt;percent&gt; โดยปัดเป็นค่าที่ใกล้ที่สุดใน 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 และ 300 หรือใช้ &quot;fit&quot; เพื่อซูมมากที่สุดที่ยังแสดงการทดลองทั้งสองได้เต็มบนหน้าจอ Ctrl+Plus, Ctrl+Minus และ Ctrl+0 เปลี่ยนการซูมในทุกหน้าต่าง</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>อาร์กิวเมนต์ที่ไม่คาดคิด &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>การซูม &apos;%1&apos; ไม่ใช่ทั้งค่าร้อยละและ &quot;fit&quot;</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>ไม่มีจอแสดงผลสำหรับแสดงหน้าต่าง: ตั้งค่า DISPLAY สำหรับ X11 หรือ WAYLAND_DISPLAY สำหรับ Wayland หรือเลือกแพลตฟอร์ม Qt อื่นด้วย QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>ไม่สามารถเชื่อมต่อจอแสดงผลสำหรับแสดงหน้าต่างได้: ตรวจสอบ DISPLAY สำหรับ X11 หรือ WAYLAND_DISPLAY สำหรับ Wayland หรือเลือกแพลตฟอร์ม Qt อื่นด้วย QT_QPA_PLATFORM</translation>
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
        <translation>F10 พาแป้นพิมพ์ไปที่แถบเมนู ในที่ที่เบราว์เซอร์เก็บ F10 ไว้ใช้เอง ให้กด Alt+M การซูมของเบราว์เซอร์ (Ctrl+บวก) ทำให้ห้องปฏิบัติการใหญ่ขึ้น</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>เมื่อใช้โปรแกรมอ่านหน้าจอ ให้เปิดโหมดโฟกัส (ฟอร์ม) ไว้ในห้องปฏิบัติการ: Tab และ Shift+Tab ย้ายไปมาระหว่างตัวควบคุม ปุ่มลูกศรเลือกตัวเลือกและไล่ไปตามจุดของกราฟ P เล่นการเคลื่อนที่ และ M ปิดหรือเปิดเสียง</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>กำลังโหลด Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>โหลดแล้ว: %1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>กำลังเริ่ม Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>เบราว์เซอร์นี้เรียกใช้ Arcwise ไม่ได้</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>Arcwise ในเบราว์เซอร์ต้องใช้ WebAssembly และ WebGL โปรดใช้ Chrome, Edge, Firefox หรือ Safari รุ่นใหม่ที่อนุญาตการเร่งด้วยฮาร์ดแวร์ หรือติดตั้งโปรแกรมเดสก์ท็อปสำหรับ Linux หรือ Windows</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise หยุดทำงาน</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>โปรแกรมหยุดทำงาน: %1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise จบการทำงานแล้ว</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>เริ่ม Arcwise อีกครั้ง</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>วาด</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>โจทย์ใหม่</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>คำตอบ</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>เวลา(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>กำลังขยาย Y</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>ความเร็ว(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>ช่วงเวลา</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>สเกลแนวดิ่ง</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>พื้น</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>สเกลแนวราบ</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>แบบการเคลื่อนที่</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>แนวดิ่งเท่านั้น</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>แนวราบเท่านั้น</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>แนวราบและแนวดิ่ง</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>ระยะราบ(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>สเกล</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>คำตอบ</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>ระยะตก(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>เส้นวัดระยะในแนวราบ</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>เส้นวัดระยะในแนวดิ่ง</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>เส้นพื้น</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>การทดลอง 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>สมการการเคลื่อนที่</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>แบบฝึกหัด</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ปิด</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n วินาที</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 วินาที</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>ยังไม่มีคำตอบ</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>แนวราบ %1 เมตร แนวดิ่งลง %2 เมตร</translation>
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
        <translation>วาด</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>โจทย์ใหม่</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>คำตอบ</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>สเกลแนวราบ</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>สเกลแนวดิ่ง</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>ช่วงเวลา</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>ป้ายกำกับ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>ช่วง</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>เวลา/ช่วง</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>แบบการเคลื่อนที่</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>แนวดิ่งเท่านั้น</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>แนวราบและแนวดิ่ง</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>แนวราบเท่านั้น</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>ระยะ(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>ความสูง(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>ปรับค่า</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>มุม(องศา)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>ความเร็ว(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>จำนวนช่วง</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>ช่วง Δt(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>กำลังขยาย</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>แนวราบ</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>แนวดิ่ง</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>ตำแหน่งแนวราบของเส้นกากบาท</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>ตำแหน่งแนวดิ่งของเส้นกากบาท</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>การทดลอง 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>สมการการเคลื่อนที่</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>แบบฝึกหัด</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>ช่วงที่ %1, %2 วินาที</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>ยังไม่มีคำตอบ</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>แนวราบ %1 เมตร สูง %2 เมตร</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. การ​ทดลอง 1 แสดง​วัตถุ​ที่​ถูก​ยิง​ออก​ไป​ใน​แนว​ราบ​จาก​ยอด​ที่​สูง การ​เคลื่อนที่​ใน​แนว​ราบ​ขึ้น​อยู่​กับ​ความ​เร็ว​ใน​แนว​ราบ​เท่านั้น ส่วน​การ​เคลื่อนที่​ใน​แนว​ดิ่ง​เป็น​ไป​ตาม​กฎ​แรง​โน้ม​ถ่วง การ​เคลื่อนที่​ทั้ง​สอง​แนว​รวม​กัน​ทำให้​เกิด​เส้นทาง​การ​เคลื่อนที่​ของ​วัตถุ</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. แถบ​เลื่อน​ทั้ง​สอง​ใช้​เลื่อน​เส้น​สี​แดง​แนว​ราบ​และ​แนว​ดิ่ง โปรแกรม​จะ​แสดง​ตำแหน่ง​ของ​วัตถุ ตรวจสอบ​ความ​แม่นยำ​ของ​การ​วัด​ได้​โดย​คลิก​ปุ่ม​คำ​ตอบ</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. ปุ่ม​วาด​ใช้​แสดง​ตำแหน่ง​ของ​วัตถุ เลือก​วาด​เฉพาะ​การ​เคลื่อนที่​ใน​แนว​ราบ เฉพาะ​การ​เคลื่อนที่​ใน​แนว​ดิ่ง หรือ​การ​เคลื่อนที่​ทั้ง​สอง​แนว​รวม​กัน​ก็​ได้</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. หาก​ภาพ​ถูก​ลบ​ไป​ระหว่าง​ที่​เลื่อน​เส้น​สี​แดง วาด​ใหม่​ได้​ด้วย​ปุ่ม​วาด</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. ใช้​ปุ่ม​ล้าง​เพื่อ​ลบ​ภาพ​ก่อน​วาด​ครั้ง​ต่อ​ไป ใช้​ปุ่ม​ค่า​เริ่มต้น​เพื่อ​กลับ​ไป​ใช้​ค่า​เดิม​ของ​ตัวอย่าง</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. หาก​ต้องการ​หา​ตำแหน่ง​ที่​แน่นอน ให้​เลือก​แสดง​เวลา​แล้ว​วาด​การ​เคลื่อนที่​ของ​วัตถุ ใส่​ค่า​เวลา​ลง​ใน​ช่อง​ช่วง​เวลา แล้ว​คลิก​ปุ่ม​คำ​ตอบ​เพื่อ​ดู​ผล</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. ปรับ​ระดับ​ของ​พื้น (เส้น​สี​ดำ) ได้​ด้วย​แถบ​เลื่อน​ที่​อยู่​ขวา​สุด</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>วิธี​ใช้ 2 - ข้อมูล​การ​ทดลอง 1</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. เมื่อ​ใช้​เครื่องมือ​ได้​คล่อง​แล้ว ให้​คลิก​ปุ่ม​โจทย์​ใหม่​เพื่อ​รับ​วัตถุ​ใหม่</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. ปรับ​เวลา​และ​กำลัง​ขยาย Y ให้​เส้นทาง​การ​เคลื่อนที่​เต็ม​พื้นที่ ยก​หรือ​ลด​ระดับ​พื้น​จน​ตำแหน่ง​สุดท้าย​ของ​วัตถุ​อยู่​บน​พื้น​พอดี</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. เลือก​ภาพ​วัตถุ​หนึ่ง​ภาพ เลื่อน​เส้น​สี​แดง​ทั้ง​สอง​จน​ตัด​กัน​ที่​กึ่งกลาง​ภาพ​นั้น</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. หา​ค่า​เวลา​แล้ว​ใส่​ค่า​นั้น​ลง​ใน​ช่อง​ช่วง​เวลา</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. คลิก​ปุ่ม​คำ​ตอบ​เพื่อ​ดู​ตำแหน่ง​ที่​แน่นอน​ของ​วัตถุ​ใน​เวลา​ที่​เลือก</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>วิธี​ใช้: แบบฝึกหัด</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. การ​ทดลอง 2 แสดง​วัตถุ​ที่​ถูก​ยิง​ออก​ไป​ทำ​มุม​กับ​แนว​ราบ การ​เคลื่อนที่​ใน​แนว​ราบ​ขึ้น​อยู่​กับ​ความ​เร็ว​ใน​แนว​ราบ​เท่านั้น ส่วน​การ​เคลื่อนที่​ใน​แนว​ดิ่ง​เป็น​ไป​ตาม​กฎ​แรง​โน้ม​ถ่วง การ​เคลื่อนที่​ทั้ง​สอง​แนว​รวม​กัน​ทำให้​เกิด​เส้นทาง​การ​เคลื่อนที่​ของ​วัตถุ</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. แถบ​เลื่อน​ทั้ง​สอง​ใช้​เลื่อน​เส้น​สี​แดง​แนว​ราบ​และ​แนว​ดิ่ง โปรแกรม​จะ​แสดง​ตำแหน่ง​ของ​วัตถุ ตรวจสอบ​ความ​แม่นยำ​ของ​การ​วัด​ได้​โดย​คลิก​ปุ่ม​คำ​ตอบ</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. ปุ่ม​วาด​ใช้​แสดง​ตำแหน่ง​ของ​วัตถุ เลือก​วาด​เฉพาะ​การ​เคลื่อนที่​ใน​แนว​ราบ เฉพาะ​การ​เคลื่อนที่​ใน​แนว​ดิ่ง หรือ​การ​เคลื่อนที่​ทั้ง​สอง​แนว​รวม​กัน​ก็​ได้</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. หาก​ภาพ​ถูก​ลบ​ไป​ระหว่าง​ที่​เลื่อน​เส้น​สี​แดง วาด​ใหม่​ได้​ด้วย​ปุ่ม​วาด</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. ใช้​ปุ่ม​ล้าง​เพื่อ​ลบ​ภาพ​ก่อน​วาด​ครั้ง​ต่อ​ไป ใช้​ปุ่ม​ค่า​เริ่มต้น​เพื่อ​กลับ​ไป​ใช้​ค่า​เดิม​ของ​ตัวอย่าง</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. หาก​ต้องการ​หา​ค่า​ตำแหน่ง​ที่​แน่นอน ให้​เลือก​ป้าย​กำกับ​แบบ​ช่วง​แล้ว​วาด​การ​เคลื่อนที่​ของ​วัตถุ ใส่​หมายเลข​ช่วง​ลง​ใน​ช่อง​ช่วง​เวลา แล้ว​คลิก​ปุ่ม​คำ​ตอบ​เพื่อ​ดู​ผล</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. ใช้​กำลัง​ขยาย​ใน​แนว​ราบ​และ​แนว​ดิ่ง​ปรับ​ตำแหน่ง​ของ​เส้นทาง​การ​เคลื่อนที่​บน​หน้า​จอ​ได้</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>วิธี​ใช้ 5 - ข้อมูล​การ​ทดลอง 2</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. เมื่อ​ใช้​เครื่องมือ​ได้​คล่อง​แล้ว ให้​คลิก​ปุ่ม​โจทย์​ใหม่​เพื่อ​รับ​วัตถุ​ใหม่</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. ปรับ​จำนวน​ช่วง​เวลา​และ​กำลัง​ขยาย XY ให้​เส้นทาง​การ​เคลื่อนที่​เต็ม​พื้นที่</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. เลือก​ภาพ​วัตถุ​หนึ่ง​ภาพ เลื่อน​เส้น​สี​แดง​ทั้ง​สอง​จน​ตัด​กัน​ที่​กึ่งกลาง​ภาพ​นั้น</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. หา​ช่วง​เวลา​แล้ว​ใส่​ค่า​นั้น​ลง​ใน​ช่อง​ช่วง​เวลา</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. คลิก​ปุ่ม​คำ​ตอบ​เพื่อ​ดู​ตำแหน่ง​ที่​แน่นอน​ของ​วัตถุ​ใน​ช่วง​เวลา​ที่​เลือก</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>หมายเหตุ: เมื่อ​ความ​เร็ว​มี​ค่า​มาก อาจ​ต้อง​ใช้​กำลัง​ขยาย XY เป็น​ทศนิยม เช่น 0.15 หรือ 0.2</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>วิธี​ใช้: แบบฝึกหัด</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. ตำแหน่ง​ใน​แนว​ราบ​ของ​วัตถุ​ขึ้น​อยู่​กับ​ความ​เร็ว​ใน​แนว​ราบ สมการ​การ​เคลื่อนที่​คือ</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = ระยะ​ทางใน​แนว​ราบ</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = ความ​เร็ว​ใน​แนว​ราบ</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = เวลา</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. ตำแหน่ง​ใน​แนว​ดิ่ง​ของ​วัตถุ​ขึ้น​อยู่​กับ​ความ​เร็ว​ใน​แนว​ดิ่ง ซึ่ง​ขึ้น​อยู่​กับ​แรง​โน้ม​ถ่วง​เพียง​อย่าง​เดียว สมการ​การ​เคลื่อนที่​คือ</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = ระยะ​ทางใน​แนว​ดิ่ง</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. การ​เคลื่อนที่​ทั้ง​สอง​รวม​กัน​ให้​สมการ​เส้นทาง​การ​เคลื่อนที่​แบบ​พาราโบลา</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>สมการ​การ​เคลื่อนที่</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. ตำแหน่ง​ใน​แนว​ราบ​ของ​วัตถุ​ขึ้น​อยู่​กับ​ความ​เร็ว​ใน​แนว​ราบ สมการ​การ​เคลื่อนที่​คือ</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = ระยะ​ทางใน​แนว​ราบ</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = ความ​เร็ว​ต้น​ที่​ยิง​วัตถุ​ออก​ไป</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = ความ​เร็ว​ใน​แนว​ราบ</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = มุมเงย​เริ่มต้น​ของ​การ​ยิง​วัตถุ</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = เวลา</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. ตำแหน่ง​ใน​แนว​ดิ่ง​ของ​วัตถุ​ขึ้น​อยู่​กับ​ความ​เร็ว​ใน​แนว​ดิ่ง ซึ่ง​ขึ้น​อยู่​กับ​ความ​เร็ว​ต้น​ใน​แนว​ดิ่ง​และ​แรง​โน้ม​ถ่วง สมการ​การ​เคลื่อนที่​คือ</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = ระยะ​ทางใน​แนว​ดิ่ง</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = ความ​เร็ว​ต้น​ใน​แนว​ดิ่ง</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. การ​เคลื่อนที่​ทั้ง​สอง​รวม​กัน​ให้​สมการ​เส้นทาง​การ​เคลื่อนที่​แบบ​พาราโบลา</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>สมการ​การ​เคลื่อนที่</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>คัดลอกภาพ</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>บันทึกภาพ…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>คัดลอกตาราง</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>บันทึกตาราง…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>ยังไม่ได้วาดอะไร จึงยังไม่มีตาราง</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>ช่วง</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>เวลา (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>ระยะทางแนวนอน (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>ระยะทางแนวตั้ง (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>บันทึกภาพเป็น %1 แล้ว</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>บันทึก %1 ไม่ได้</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>คัดลอกภาพแล้ว</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>ภาพ PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>ภาพ PNG ขนาดสองเท่า สำหรับพิมพ์ (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>เอกสาร PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>ตาราง CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>คัดลอกตาราง %n จุดแล้ว</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>บันทึกตาราง %n จุดเป็น %1 แล้ว</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>ล้างภาพแล้ว</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>ยังไม่ได้วาด</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n จุด ตั้งแต่ %1 ถึง %2 วินาที</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 จุด ที่ 1 วินาที</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 จุด ที่ %1 วินาที</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n จุดเลยขอบขวา</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n จุดเลยขอบล่าง</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n จุดเลยขอบซ้าย</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n จุดเลยขอบบน</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>ทับจุดที่ %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>ทับจุดหลายจุดที่ %1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>ภาพที่วาด</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>เวอร์ชัน %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>ปิดเสียง</translation>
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
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>การทดลอง 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>การทดลอง 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>ขณะนี้ไม่มีข้อมูลระบบ</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>โปรแกรมนี้คัดลอกได้อย่างอิสระเพื่อใช้ในการสอน แต่ห้ามนำไปขาย</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;ข้อมูลระบบ...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>เกี่ยวกับ %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>ยินดีต้อนรับ</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>วิธีใช้ 1 -- ข้อมูลทั่วไป</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. เลือกช่วงสาธิตหรือช่วงฝึกปฏิบัติ</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. ดูซอฟต์แวร์อื่นได้ที่:</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. โปรแกรมนี้ออกแบบโดย Pellmore</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. ส่งคำถามทั้งหมดไปที่:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ปิด</translation>
    </message>
</context>
</TS>
