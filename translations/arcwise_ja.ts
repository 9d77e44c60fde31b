<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show the windows through the Qt platform plugin &lt;name&gt;, such as xcb, wayland or offscreen.</source>
        <translation>Qt のプラットフォームプラグイン &lt;name&gt;（xcb、wayland、offscreen など）でウィンドウを表示します。</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>ウィンドウを右から左に配置します。</translation>
    </message>
    <message>
        <source>Arcwise, a laboratory for the flight of projectiles under gravity.
Without options it opens its windows on the desktop.</source>
        <translation>Arcwise：重力のもとで投げられた物体の運動を調べる実験室です。
オプションを付けなければ、デスクトップにウィンドウを開きます。</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Print the program&apos;s name and version and exit.</source>
        <translation>プログラムの名前とバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>there is no display to show the windows on: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>ウィンドウを表示するディスプレイがありません。X11 なら DISPLAY を、Wayland なら WAYLAND_DISPLAY を設定するか、QT_QPA_PLATFORM で別の Qt プラットフォームを選んでください。</translation>
    </message>
    <message>
        <source>the display could not be reached to show the windows on: check DISPLAY for X11 or WAYLAND_DISPLAY for Wayland, or choose another Qt platform with QT_QPA_PLATFORM.</source>
        <translation>ウィンドウを表示するディスプレイに接続できません。X11 なら DISPLAY を、Wayland なら WAYLAND_DISPLAY を確認するか、QT_QPA_PLATFORM で別の Qt プラットフォームを選んでください。</translation>
    </message>
    <message>
        <source>Start at a zoom of &lt;percent&gt;, taken to the nearest of 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250 and 300, or with &quot;fit&quot; at the largest that shows both fields whole on the screen. Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom in every window.</source>
        <translation>ズーム &lt;percent&gt; で起動します。値は 50、67、75、90、100、110、125、150、175、200、250、300 のうち最も近いものになります。「fit」なら、両方のフィールドが画面に収まる最大のズームになります。Ctrl+プラス、Ctrl+マイナス、Ctrl+0 で、すべてのウィンドウのズームを変更できます。</translation>
    </message>
    <message>
        <source>The zoom &apos;%1&apos; is neither a percentage nor &quot;fit&quot;.</source>
        <translation>ズーム「%1」はパーセント値でも「fit」でもありません。</translation>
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
        <translation>F10 でキーボードがメニューバーに移ります。ブラウザーが F10 を自分で使う場合は Alt+M を押してください。ブラウザーのズーム（Ctrl+プラス）で実験室が大きくなります。</translation>
    </message>
    <message>
        <source>With a screen reader, keep its focus (forms) mode on in the laboratory: Tab and Shift+Tab move between the controls, the arrow keys choose among options and step along the plot&apos;s dots, P plays the flight and M turns its sound off or on.</source>
        <translation>スクリーン リーダーを使うときは、実験室の中ではフォーカス (フォーム) モードをオンのままにしてください。Tab と Shift+Tab でコントロール間を移動し、矢印キーで選択肢を選んだりプロットの点をたどったりし、P で飛行を再生し、M でその音をオフ/オンにします。</translation>
    </message>
    <message>
        <source>Loading Arcwise…</source>
        <translation>Arcwise を読み込んでいます…</translation>
    </message>
    <message>
        <source>Loaded: %1 %</source>
        <translation>読み込み済み：%1%</translation>
    </message>
    <message>
        <source>Starting Arcwise…</source>
        <translation>Arcwise を起動しています…</translation>
    </message>
    <message>
        <source>This browser cannot run Arcwise</source>
        <translation>このブラウザーでは Arcwise を実行できません</translation>
    </message>
    <message>
        <source>Arcwise in the browser needs WebAssembly and WebGL. Please use a recent Chrome, Edge, Firefox or Safari with hardware acceleration allowed, or install the desktop program for Linux or Windows.</source>
        <translation>ブラウザーで Arcwise を使うには WebAssembly と WebGL が必要です。ハードウェアアクセラレーションを許可した最新の Chrome、Edge、Firefox、Safari を使うか、Linux または Windows 用のデスクトッププログラムをインストールしてください。</translation>
    </message>
    <message>
        <source>Arcwise stopped</source>
        <translation>Arcwise が停止しました</translation>
    </message>
    <message>
        <source>The program stopped: %1</source>
        <translation>プログラムが停止しました：%1</translation>
    </message>
    <message>
        <source>Arcwise has ended</source>
        <translation>Arcwise を終了しました</translation>
    </message>
    <message>
        <source>Start Arcwise again</source>
        <translation>Arcwise をもう一度起動</translation>
    </message>
</context>
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>新しい問題</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation>時間(s)</translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation>Y 倍率</translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation>速さ(m/s)</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>鉛直目盛</translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation>床の高さ</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>水平目盛</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>運動の種類</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>鉛直のみ</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>水平のみ</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>水平と鉛直</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>目盛</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>落下距離(m)</translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation>水平距離の測定線</translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation>落下距離の測定線</translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation>床の線</translation>
    </message>
    <message>
        <source>Field1</source>
        <translation>フィールド 1</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>放物運動の式</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>練習問題</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>解答なし</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres down</source>
        <extracomment>The answers for one time: the horizontal, then the vertical distance in metres.</extracomment>
        <translation>水平距離 %1 メートル、落下距離 %2 メートル</translation>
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
        <translation>プロット</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation>新しい問題</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>水平目盛</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>鉛直目盛</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>間隔番号</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>表示の選択</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation>間隔のみ</translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation>時間のみ</translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation>時間/間隔</translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation>運動の種類</translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation>鉛直のみ</translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation>水平と鉛直</translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation>水平のみ</translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation>水平(m)</translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation>高さ(m)</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation>角度(度)</translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation>初速度(m/s)</translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation>間隔の数</translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation>間隔(s)</translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation>倍率</translation>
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
        <translation>十字線の水平位置</translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation>十字線の鉛直位置</translation>
    </message>
    <message>
        <source>Field2</source>
        <translation>フィールド 2</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>放物運動の式</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>練習問題</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>interval %1, %2 seconds</source>
        <extracomment>A dot of the plot, named by its interval number and its time.</extracomment>
        <translation>間隔 %1、%2 秒</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>解答なし</translation>
    </message>
    <message>
        <source>%1 metres across, %2 metres up</source>
        <extracomment>The answers for one interval: the horizontal distance, then the height, in metres.</extracomment>
        <translation>水平距離 %1 メートル、高さ %2 メートル</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. フィールド 1 は水平投射です。物体を高い所から水平に投げ出します。水平方向の運動は水平方向の速度だけで決まり、鉛直方向の運動は重力で決まります。この二つの運動を合わせたものが物体の軌道になります。</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. 水平と鉛直の赤い線は二つのスライダーで動かします。物体の位置が表示されます。「解答」ボタンを押すと、測定がどれだけ正確かを確かめられます。</translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. 「プロット」ボタンで物体の位置を描きます。水平の運動だけ、鉛直の運動だけ、または両方を合わせた運動を描けます。</translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation>4. 赤い線を動かしている間に図が消えたら、「プロット」ボタンでもう一度描けます。</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation>5. 「消去」ボタンで図を消して次のプロットに備えます。「リセット」ボタンで例の最初の値に戻ります。</translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. 正確な位置を知るには「時間」を選んでプロットします。「時刻」の欄に時刻を入れて「解答」ボタンを押すと結果が出ます。</translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation>7. 床の位置（黒い線）はいちばん右のスライダーで調節します。</translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation>ヘルプ 2 - フィールド 1 の説明</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation>1. フィールド 1 の道具の使い方に慣れたら「新しい問題」ボタンを押します。新しい物体が出題されます。</translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation>2. 時間と Y 倍率（小数は 0.5 のように点で書く）を調節して、軌道がフィールド全体に広がるようにします。床を上げ下げして、物体の最後の位置が床の上に来るようにします。</translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation>3. 運動の点を一つ選び、水平と鉛直の赤い線をその点の中心で交わるまで動かします。</translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation>4. 時刻を求めて、その値を「時刻」の欄に入れます。</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. 「解答」ボタンを押すと、その時刻での物体の正確な位置が表示されます。</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>ヘルプ：練習問題</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation>1. フィールド 2 は斜方投射です。物体を斜め上向きに投げ出します。水平方向の運動は水平方向の速度だけで決まり、鉛直方向の運動は重力で決まります。この二つの運動を合わせたものが物体の軌道になります。</translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation>2. 水平と鉛直の赤い線は二つのスライダーで動かします。物体の位置が表示されます。「解答」ボタンを押すと、測定がどれだけ正確かを確かめられます。</translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation>3. 「プロット」ボタンで物体の位置を描きます。水平の運動だけ、鉛直の運動だけ、または両方を合わせた運動を描けます。</translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation>4. 赤い線を動かしている間に図が消えたら、「プロット」ボタンでもう一度描けます。</translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation>5. 「消去」ボタンで図を消して次のプロットに備えます。「リセット」ボタンで例の最初の値に戻ります。</translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation>6. 正確な位置を知るには、間隔を表示する選択肢でプロットします。「間隔番号」の欄に間隔の番号を入れて「解答」ボタンを押すと結果が出ます。</translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation>7. 水平方向と鉛直方向の倍率（小数は 0.5 のように点で書く）で、画面上の軌道の位置を調節できます。</translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation>ヘルプ 5 - フィールド 2 の説明</translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation>1. フィールド 2 の道具の使い方に慣れたら「新しい問題」ボタンを押します。新しい物体が出題されます。</translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation>2. 間隔の数と倍率を調節して、軌道がフィールド全体に広がるようにします。</translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation>3. 軌道の点を一つ選び、水平と鉛直の赤い線をその点の中心で交わるまで動かします。</translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation>4. 間隔の番号を求めて、その値を「間隔番号」の欄に入れます。</translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation>5. 「解答」ボタンを押すと、その間隔での物体の正確な位置が表示されます。</translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation>注意：速度がとても大きいときは、倍率に 0.15 や 0.2 のような小数（点で書く）が必要になることがあります。</translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation>ヘルプ：練習問題</translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. 物体の水平方向の位置は水平方向の速度で決まります。運動の式は次のとおりです。</translation>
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
        <translation>v = 水平方向の初速度</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = 時間</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation>2. 物体の鉛直方向の位置は鉛直方向の速度で決まり、その速度は重力だけで決まります。運動の式は次のとおりです。</translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = 1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = 落下距離</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. 二つの運動を合わせると軌道の式が得られます。軌道は放物線です。</translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation>放物運動の式</translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation>1. 物体の水平方向の位置は水平方向の速度で決まります。運動の式は次のとおりです。</translation>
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
        <translation>v = 投げ出したときの初速度</translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation>vcosA = 初速度の水平成分</translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation>A = 投げ出す角度</translation>
    </message>
    <message>
        <source>t = time</source>
        <translation>t = 時間</translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation>2. 物体の鉛直方向の位置は鉛直方向の速度で決まり、その速度は鉛直方向の初速度と重力で決まります。運動の式は次のとおりです。</translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>y = (vsinA)t -1/2 gt</translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation>y = 高さ</translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation>vsinA = 初速度の鉛直成分</translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation>g = 9.8 m/sec</translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation>3. 二つの運動を合わせると軌道の式が得られます。軌道は放物線です。</translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation>放物運動の式</translation>
    </message>
</context>
<context>
    <name>lab::PlotMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>画像を保存…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>表をコピー</translation>
    </message>
    <message>
        <source>Save Table…</source>
        <translation>表を保存…</translation>
    </message>
    <message>
        <source>Nothing is plotted, so there is no table yet.</source>
        <translation>まだ何も描かれていないので、表はありません。</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>区間</translation>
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
        <translation>画像を %1 として保存しました</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 を保存できませんでした</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>画像をコピーしました</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, for print (*.png)</source>
        <translation>2 倍の大きさの PNG 画像、印刷用 (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV 表 (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots copied</source>
        <translation>
            <numerusform>%n 個の点の表をコピーしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Table of %n dots saved as %1</source>
        <translation>
            <numerusform>%n 個の点の表を %1 として保存しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotRecord</name>
    <message>
        <source>plot cleared</source>
        <translation>図を消去しました</translation>
    </message>
    <message>
        <source>nothing plotted</source>
        <translation>まだプロットしていません</translation>
    </message>
    <message>
        <source>1 dot, at %1 seconds</source>
        <translation>点 1 個、%1 秒</translation>
    </message>
    <message>
        <source>on the dot at %1</source>
        <translation>点の上: %1</translation>
    </message>
    <message>
        <source>on the dots at %1</source>
        <translation>複数の点の上: %1</translation>
    </message>
    <message>
        <source>1 dot, at 1 second</source>
        <translation>点 1 個、1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n dots, %1 to %2 seconds</source>
        <extracomment>The count of dots has the language&apos;s plural forms; the times may have decimals.</extracomment>
        <translation>
            <numerusform>点 %n 個、%1 秒から %2 秒まで</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the right edge</source>
        <extracomment>How many of the dots lie beyond the edge.</extracomment>
        <translation>
            <numerusform>右端の外に %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the bottom edge</source>
        <translation>
            <numerusform>下端の外に %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the left edge</source>
        <translation>
            <numerusform>左端の外に %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the top edge</source>
        <translation>
            <numerusform>上端の外に %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lab::PlotStop</name>
    <message>
        <source>Plot</source>
        <translation>図</translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>バージョン %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>lab::Sound</name>
    <message>
        <source>sound on</source>
        <translation>音オン</translation>
    </message>
    <message>
        <source>sound off</source>
        <translation>音オフ</translation>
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
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation>フィールド 1</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>フィールド 2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>現在システム情報を取得できません</translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation>このプログラムは授業のために自由に複製できますが、販売はできません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>システム情報(&amp;S)...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 について</translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>ヘルプ 1 -- 概要</translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation>2. 実演か練習のどちらかを選んでください。</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. ほかのソフトウェアはこちら：</translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation>4. このプログラムは Pellmore が設計しました</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. ご質問は次の宛先へ：</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
