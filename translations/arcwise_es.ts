<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>field1::frmField</name>
    <message>
        <source>Start/Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time(sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Magnifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity(m/sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal distance line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical distance line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>field2::Trajectory</name>
    <message>
        <source>t=</source>
        <extracomment>The symbol of the time and its equals sign, before a time in seconds on the plot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>field2::frmField2</name>
    <message>
        <source>Start/Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal and Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H-Dist.(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-Dist.(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle(degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity(m/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Int.(sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H-Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal crosshair position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical crosshair position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp2</name>
    <message>
        <source>1. Field 1 represents a projectile fired in the horizontal position from the top of an elevation. Its motion in the horizontal direction is determined only by its horizontal velocity. Its  motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.The Start/Plot button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. If the plot is erased while you are moving the red lines, it can be re-plotted using the Plot button. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the instructional sample.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. To determine the exact  position Answer, use the interval option and plot the projectile. Enter the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. The floor position (black line) can be adjusted using the far right slide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help 2 - Field 1 Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp4</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 1. This will give you a new projectile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Adjust the time and Y-Magnifier so that the trajectory fills the whole field. Raise or lower the floor so that the last position of the projectile shows the projectile resting on the floor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Select one picture of the motion. Move the horizontal and vertical Red lines until they intersect the picture at the center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Determine the time interval and put that value in the Time Interval box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp5</name>
    <message>
        <source>1. Field 2 represents a projectile fired at an angle. Its motion in the horizontal direction is determined only by its horizontal velocity. Its motion in the vertical direction is determined by the law of gravity. The combination of these two motions produce its trajectory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Movememt of the horizontal and vertical red lines is controlled by the two slides. The position of the projectile is displayed. You can determine the accuracty of your measurement by clicking on the Answer button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.The Start/Plot  button is used to display the position of the projectile. You may plot the horizontal motion only, the vertical motion only, or the combination of the horizontal and vertical motions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. If the graph is erased while you are moving the red lines, it can be re-plotted using the Start/Plot button. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Use the CLEAR button to clear the plot in preparation for a next plot. Use the Reset button to return to the original values of the sample.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. To determine the exact  position values, use the interval option and plot the projectile. Enter  the interval value in the Time Interval space and then click the Answer button to see the results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. The horizontal and vertical amplifiers can be used to adjust the position of the trajectory on the screen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help5 - Field 2 Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>instructions::frmHelp6</name>
    <message>
        <source>1. Click the New Problem button when you have mastered the use of the various tools on Field 2. This will give you a new projectile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Adjust the time  intervals and XY-Magnifier so that the trajectory fills the whole field. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Select a picture of the trajectory. Move the horizontal and vertical Red lines until they intersect the picture at the center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Determine the time interval and enter that value in the Time Interval box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Click the Answer button to see the exact location of the projectile for the selected time interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: You may have to use decimal values such as 0.15 or 0.2 for the XY Magnifiers when the velocity values are very large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Exercises</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>instructions::frmInstruction</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>instructions::frmTheory1</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = vt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v = the horizontal velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined soley by the force of gravity. The equation of motion is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y = 1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectile Euqations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>instructions::frmthe2</name>
    <message>
        <source>1. The horizontal position of the projectile is determined by the horizontal velocity. The equation of motion is:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = (vcosA)t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = the horizontal distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v = the velocity  at which the projectile is fired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vcosA = the horizontal velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A = the initial angle of elevation of the projectile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. The vertical position of the projectile is determine by the vertical velocity. This in turn is determined  by the initial vertical velocity and force of gravity. The equation of motion is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y = (vsinA)t -1/2 gt</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y = the vertical distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vsinA = the initial vertical  velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g = 9.8 m/sec</source>
        <extracomment>A formula: keep its width, since a raised &quot;2&quot; stands where it ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. The combination of these two motions produces the equation of the path of flight which is a parabolic function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectile Equations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lab::Program</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::MDIForm1</name>
    <message>
        <source>MDIForm1</source>
        <extracomment>The main window&apos;s own name, in its title bar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::frmAbout</name>
    <message>
        <source>This program may be copied freely for teaching, but not sold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Select either the Demonstration or the Practice session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. This program was designed by Pellmore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
