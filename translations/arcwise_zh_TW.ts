<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>透過 Qt 平台外掛程式 &lt;name&gt;（例如 xcb、wayland 或 offscreen）顯示視窗。</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>由右至左排列視窗。</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise：探討物體在重力作用下拋射飛行的實驗室。
不加選項時，會在桌面上開啟它的視窗。</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>顯示這份說明後結束。</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>顯示程式名稱與版本後結束。</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>以 &lt;percent&gt; 的縮放比例啟動，取 50、67、75、90、100、110、125、150、175、200、250 與 300 中最接近的一級；若為「fit」，則取能在螢幕上完整顯示兩個實驗場的最大比例。Ctrl+加號、Ctrl+減號與 Ctrl+0 可變更每個視窗的縮放比例。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>非預期的引數「%1」。</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>縮放比例「%1」既不是百分比，也不是「fit」。</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>沒有可顯示視窗的螢幕：請為 X11 設定 DISPLAY、為 Wayland 設定 WAYLAND_DISPLAY，或用 QT_QPA_PLATFORM 選擇其他 Qt 平台。</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>無法連線到要顯示視窗的螢幕：請檢查 X11 的 DISPLAY 或 Wayland 的 WAYLAND_DISPLAY，或用 QT_QPA_PLATFORM 選擇其他 Qt 平台。</translation>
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
        <translation>F10 會將鍵盤移到選單列；在瀏覽器自行保留 F10 的地方，請按 Alt+M。瀏覽器縮放（Ctrl+加號）可以放大實驗室。</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>使用螢幕閱讀器時，請在實驗室中保持其焦點（表單）模式開啟：Tab 與 Shift+Tab 在控制項之間移動，方向鍵在選項中選擇並沿著圖上的點逐一移動，P 播放飛行過程，M 關閉或開啟其聲音。</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>正在載入 Arcwise…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>已載入：%1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>正在啟動 Arcwise…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>此瀏覽器無法執行 Arcwise</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>瀏覽器中的 Arcwise 需要 WebAssembly 和 WebGL。請使用允許硬體加速的新版 Chrome、Edge、Firefox 或 Safari，或安裝適用於 Linux 或 Windows 的桌面程式。</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise 已停止</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>程式已停止：%1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise 已結束</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>重新啟動 Arcwise</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>開始描點</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>新題目</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>時間(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Y 放大倍率</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>速度(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>鉛直刻度</translation>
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
        <translation>運動類型</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>僅鉛直運動</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>僅水平運動</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>水平與鉛直運動</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>水平距離(m)</translation>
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
        <translation>下落距離(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>水平距離測量線</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>下落距離測量線</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>地面線</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>實驗場 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>拋體運動公式</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>關閉</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A dot of the plot, named by its time.</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>The dot of the first second, named by its time.</extracomment>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>沒有答案</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>水平距離 %1 公尺，下落距離 %2 公尺</translation>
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
        <translation>開始描點</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>新題目</translation>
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
        <translation>鉛直刻度</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>間隔編號</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>顯示選項</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>僅間隔</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>僅時間</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>時間/間隔</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>運動類型</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>僅鉛直運動</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>水平與鉛直運動</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>僅水平運動</translation>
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
        <translation>調整</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>仰角(度)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>初速度(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>間隔數</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>間隔時間(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation>水平方向</translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation>鉛直方向</translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation>十字線的水平位置</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>十字線的鉛直位置</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>實驗場 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>拋體運動公式</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>第 %1 個間隔，%2 秒</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>沒有答案</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>水平距離 %1 公尺，高度 %2 公尺</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. 實驗場 1 演示水平拋射：物體從高處沿水平方向拋出。它在水平方向的運動只由水平速度決定，在鉛直方向的運動則由重力決定。這兩個運動合成了它的軌跡。</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. 兩個捲軸分別移動水平與鉛直的紅線，畫面上會顯示物體的位置。按下「答案」按鈕，可以檢查測量是否準確。</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. 「開始描點」按鈕用來畫出物體的各個位置。可以只畫水平運動、只畫鉛直運動，或畫出兩者合成的運動。</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. 移動紅線時若圖形被擦掉，可以用「開始描點」按鈕重新畫出。</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. 「清除」按鈕會清除圖形，以便下一次描點。「重設」按鈕會恢復教學範例的原始數值。</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. 要求得準確位置，請選擇「時間」顯示方式並描點。在「時刻」欄輸入時間，再按「答案」按鈕查看結果。</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. 地面的位置（黑線）可用最右邊的捲軸調整。</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>說明 2 - 實驗場 1 介紹</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. 熟悉實驗場 1 的各種工具後，按下「新題目」按鈕，就會得到一個新的拋體。</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. 調整時間與 Y 放大倍率，使軌跡布滿整個場地。升高或降低地面，使物體最後的位置剛好停在地面上。</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. 選擇運動中的一個位置，移動水平與鉛直的紅線，直到兩線在該點的中心相交。</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. 判斷該點的時刻，並把數值填入「時刻」欄。</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. 按下「答案」按鈕，查看物體在該時刻的準確位置。</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>說明：練習</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. 實驗場 2 演示斜向拋射：物體沿著與水平方向成一角度的方向拋出。它在水平方向的運動只由水平速度決定，在鉛直方向的運動則由重力決定。這兩個運動合成了它的軌跡。</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. 兩個捲軸分別移動水平與鉛直的紅線，畫面上會顯示物體的位置。按下「答案」按鈕，可以檢查測量是否準確。</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. 「開始描點」按鈕用來畫出物體的各個位置。可以只畫水平運動、只畫鉛直運動，或畫出兩者合成的運動。</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. 移動紅線時若圖形被擦掉，可以用「開始描點」按鈕重新畫出。</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. 「清除」按鈕會清除圖形，以便下一次描點。「重設」按鈕會恢復範例的原始數值。</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. 要求得準確的位置數值，請選擇含「間隔」的顯示方式並描點。在「間隔編號」欄輸入編號，再按「答案」按鈕查看結果。</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. 水平與鉛直方向的放大倍率，可用來調整軌跡在螢幕上的位置。</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>說明 5 - 實驗場 2 介紹</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. 熟悉實驗場 2 的各種工具後，按下「新題目」按鈕，就會得到一個新的拋體。</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. 調整間隔數與兩個放大倍率，使軌跡布滿整個場地。</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. 選擇軌跡上的一個點，移動水平與鉛直的紅線，直到兩線在該點的中心相交。</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. 判斷該點的間隔編號，並填入「間隔編號」欄。</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. 按下「答案」按鈕，查看物體在該間隔的準確位置。</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>注意：速度很大時，放大倍率可能需要使用 0.15 或 0.2 這樣的小數。</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>說明：練習</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. 物體的水平位置由水平速度決定。運動方程式為：</translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation>x = vt</translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation>x = 水平距離</translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation>v = 水平速度</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = 時間</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. 物體的鉛直位置由鉛直速度決定，而鉛直速度只由重力決定。運動方程式為：</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = 下落距離</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. 將這兩個運動合成，就得到飛行路徑的方程式，它的圖形是一條拋物線。</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>拋體運動公式</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. 物體的水平位置由水平速度決定。運動方程式為：</translation>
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
        <translation>v = 物體拋出時的初速度</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = 水平分速度</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = 物體拋出時的仰角</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = 時間</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. 物體的鉛直位置由鉛直速度決定，而鉛直速度由鉛直方向的初速度與重力共同決定。運動方程式為：</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = 鉛直高度</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = 鉛直方向的初速度</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. 將這兩個運動合成，就得到飛行路徑的方程式，它的圖形是一條拋物線。</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>拋體運動公式</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>複製圖片</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>儲存圖片…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>複製表格</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>儲存表格…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>尚未繪製任何內容，因此還沒有表格。</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>時間 (s)</translation>
    </message>
    <message>
        <source>Horizontal distance (m)</source>
        <translation>水平距離 (m)</translation>
    </message>
    <message>
        <source>Vertical distance (m)</source>
        <translation>垂直距離 (m)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>圖片已儲存為 %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>無法儲存 %1</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>圖片已複製</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 影像 (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>兩倍大小的 PNG 影像，供列印用 (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV 表格 (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>已複製 %n 個點的表格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>%n 個點的表格已儲存為 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>圖形已清除</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>尚未描點</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>%n 個點，從 %1 秒到 %2 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>1 個點，位於 1 秒</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>1 個點，位於 %1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>%n 個在右邊緣之外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>%n 個在下邊緣之外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>%n 個在左邊緣之外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>%n 個在上邊緣之外</numerusform>
        </translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>位於點上：%1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>位於多個點上：%1</translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>圖形</translation>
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
        <translation>聲音開啟</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>聲音關閉</translation>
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
        <translation>說明</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>實驗場 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>實驗場 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>目前無法取得系統資訊</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>本程式可為教學自由複製，但不得販售。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系統資訊(&amp;S)...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>關於 %1</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>說明 1 -- 概述</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. 請選擇示範或練習。</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. 其他軟體請見：</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. 本程式由 Pellmore 設計</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. 如有任何問題，請洽：</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>關閉</translation>
    </message>
</context>
</TS>
