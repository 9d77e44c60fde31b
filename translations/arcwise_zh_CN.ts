<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>通过 Qt 平台插件 &lt;name&gt;（如 xcb、wayland 或 offscreen）显示窗口。</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>从右到左排列窗口。</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise：研究物体在重力作用下抛体运动的实验室。
不带选项时，它在桌面上打开自己的窗口。</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>显示本帮助并退出。</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>显示程序的名称和版本并退出。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>没有可以显示窗口的显示器：请为 X11 设置 DISPLAY，为 Wayland 设置 WAYLAND_DISPLAY，或用 QT_QPA_PLATFORM 选择其他 Qt 平台。</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>无法连接到用于显示窗口的显示器：请检查 X11 的 DISPLAY 或 Wayland 的 WAYLAND_DISPLAY，或用 QT_QPA_PLATFORM 选择其他 Qt 平台。</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>以 &lt;percent&gt; 的缩放比例启动，取 50、67、75、90、100、110、125、150、175、200、250 和 300 中最接近的一档；若为“fit”，则取能在屏幕上完整显示两个实验场的最大比例。Ctrl+加号、Ctrl+减号和 Ctrl+0 可在每个窗口中更改缩放比例。</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>缩放比例“%1”既不是百分比，也不是“fit”。</translation>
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
        <translation>F10 将键盘转到菜单栏；在浏览器自己占用 F10 的地方，请按 Alt+M。浏览器缩放（Ctrl+加号）可以放大实验室。</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>使用屏幕阅读器时，请在实验室中保持其焦点（表单）模式开启：Tab 和 Shift+Tab 在控件之间移动，方向键在选项中选择并沿着图上的点逐个移动，P 播放飞行过程，M 关闭或打开其声音。</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>正在加载 Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>已加载：%1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>正在启动 Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>此浏览器无法运行 Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>浏览器中的 Arcwise 需要 WebAssembly 和 WebGL。请使用允许硬件加速的新版 Chrome、Edge、Firefox 或 Safari，或安装适用于 Linux 或 Windows 的桌面程序。</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise 已停止</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>程序已停止：%1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise 已结束</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>重新启动 Arcwise</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>开始描点</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>新题目</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>时间(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Y 放大倍数</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>速度(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>时刻</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>竖直刻度</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>地面高度</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>水平刻度</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>运动类型</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>仅竖直运动</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>仅水平运动</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>水平和竖直运动</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>水平位移(m)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>下落高度(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>水平位移测量线</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>下落高度测量线</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>地面线</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>实验场 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>抛体运动公式</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>无答案</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>水平位移 %1 米，下落高度 %2 米</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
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
        <translation>开始描点</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>新题目</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>水平刻度</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>竖直刻度</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>间隔序号</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>仅间隔</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>仅时间</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>时间/间隔</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>运动类型</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>仅竖直运动</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>水平和竖直运动</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>仅水平运动</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>水平(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>高度(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>调节</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>抛射角(度)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>初速度(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>间隔数</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>间隔时长(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>水平方向</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>竖直方向</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>十字线的水平位置</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>十字线的竖直位置</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>实验场 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>抛体运动公式</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>第 %1 个间隔，%2 秒</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>无答案</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>水平位移 %1 米，高度 %2 米</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. 实验场 1 演示平抛运动：物体从高处沿水平方向抛出。它在水平方向的运动只由水平速度决定，在竖直方向的运动由重力决定。这两个运动合成了它的运动轨迹。</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. 两个滑块分别移动水平和竖直的红线，窗口显示物体的位置。点击“答案”按钮，可以检验测量的准确程度。</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. “开始描点”按钮画出物体的各个位置。可以只画水平运动、只画竖直运动，或画两者合成的运动。</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. 移动红线时如果图被擦掉，可以用“开始描点”按钮重新画出。</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. “清除”按钮清除图形，准备下一次描点。“复位”按钮恢复示例的初始数值。</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. 要得到准确位置，选择“时间”显示方式并描点。在“时刻”框中输入时间，再点击“答案”按钮查看结果。</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. 地面的位置（黑线）用最右边的滑块调节。</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>帮助 2 - 实验场 1 说明</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. 熟练掌握实验场 1 的各种工具后，点击“新题目”按钮，就会得到一个新的抛体。</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. 调节时间和 Y 放大倍数（小数用小数点，如 0.5），使轨迹充满整个场地。升高或降低地面，使物体的最后位置正好落在地面上。</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. 选择运动中的一个点，移动水平和竖直的红线，直到它们在该点的中心相交。</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. 确定时间，把数值填入“时刻”框。</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. 点击“答案”按钮，查看物体在该时刻的准确位置。</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>帮助：练习</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. 实验场 2 演示斜抛运动：物体沿与水平方向成一定角度抛出。它在水平方向的运动只由水平速度决定，在竖直方向的运动由重力决定。这两个运动合成了它的运动轨迹。</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. 两个滑块分别移动水平和竖直的红线，窗口显示物体的位置。点击“答案”按钮，可以检验测量的准确程度。</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. “开始描点”按钮画出物体的各个位置。可以只画水平运动、只画竖直运动，或画两者合成的运动。</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. 移动红线时如果图被擦掉，可以用“开始描点”按钮重新画出。</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. “清除”按钮清除图形，准备下一次描点。“复位”按钮恢复示例的初始数值。</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. 要得到准确的位置数值，选择带“间隔”的显示方式并描点。在“间隔序号”框中输入序号，再点击“答案”按钮查看结果。</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. 用水平和竖直方向的放大倍数（小数用小数点，如 0.5）调整轨迹在屏幕上的位置。</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>帮助 5 - 实验场 2 说明</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. 熟练掌握实验场 2 的各种工具后，点击“新题目”按钮，就会得到一个新的抛体。</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. 调节间隔数和两个放大倍数，使轨迹充满整个场地。</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. 选择轨迹上的一个点，移动水平和竖直的红线，直到它们在该点的中心相交。</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. 确定间隔序号，把它填入“间隔序号”框。</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. 点击“答案”按钮，查看物体在该间隔的准确位置。</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>注意：速度很大时，放大倍数可能要用 0.15 或 0.2 这样的小数（用小数点）。</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>帮助：练习</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. 物体的水平位置由水平速度决定。运动方程为：</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = 水平位移</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = 水平初速度</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = 时间</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. 物体的竖直位置由竖直速度决定，而竖直速度只由重力决定。运动方程为：</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = 下落高度</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. 这两个运动合成得到轨迹方程，它的图像是一条抛物线。</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>抛体运动公式</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. 物体的水平位置由水平速度决定。运动方程为：</translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation>x = (vcosA)t</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = 水平位置</translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation>v = 抛出时的初速度</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = 水平分速度</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = 抛射角</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = 时间</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. 物体的竖直位置由竖直速度决定，而竖直速度由竖直初速度和重力决定。运动方程为：</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = 竖直高度</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = 竖直分初速度</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. 这两个运动合成得到轨迹方程，它的图像是一条抛物线。</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>抛体运动公式</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>保存图片…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>复制表格</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>保存表格…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>尚未绘制任何内容，因此还没有表格。</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>时间 (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>水平距离 (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>垂直距离 (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>图片已保存为 %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>无法保存 %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>图片已复制</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>两倍尺寸的 PNG 图像，用于打印 (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV 表格 (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>已复制 %n 个点的表格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>%n 个点的表格已保存为 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>图形已清除</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>尚未描点</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 个点，位于 %1 秒</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>落在点上：%1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>落在多个点上：%1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 个点，位于 1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n 个点，从 %1 秒到 %2 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n 个在右边缘之外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n 个在下边缘之外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n 个在左边缘之外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n 个在上边缘之外</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>图形</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>版本 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>声音开启</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>声音关闭</translation>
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
        <translation>帮助</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>实验场 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>实验场 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>目前无法获取系统信息</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>本程序可为教学自由复制，但不得出售。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>帮助 1 -- 概况</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. 选择演示或练习。</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. 其他软件请访问：</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. 本程序由 Pellmore 设计</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. 如有问题，请联系：</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
