#pragma once

// The reference lists exactly as the user sees them, one line per line of text, without the
// CR LF that follows every line in the pages' texts.

namespace corvid::test {

// 62 lines, each to be followed by CR LF.
const char* const kBangCommands = R"~(!SetEvar
!labelrefresh (label-name)
!LabelRefresh (label-name) labelsetting newvalue
!LabelRefresh (label-group) labelgroupsetting newvalue
!LabelRefresh (label-group) '*'setting newvalue
!LabelAlwaysOnTop (label-name)]
!LabelClipboardCopy (label-name) [(text)]
!LabelClipboardPaste (label-name) [(text)]
!LabelCreate (label-name)
!LabelDestroy (label-name)
!LabelResizeBy (label-name) (cx) (cy)
!LabelHide (label-name)
!LabelInfoExport (label-name) (mzscript var/%#evar%#)
!LabelInfoExport (mzscript var/%#evar%#) (text escape sequence)
!LabelMove (label-name) (x-coordinate) (y-coordinate) [(steps) (time)]
!LabelMoveBy (label-name) (x) (y)
!LabelNext (label-name)
!LabelPinToDesktop (label-name)
!LabelPrevious (label-name)
!LabelReposition (label-name) (x-coordinate) (y-coordinate) (width) (height) [(steps) (time)]
!LabelRepositionBy (label-name) (x-coordinate) (y-coordinate) (width) (height)
!LabelResize (label-name) (width) (height) [(steps) (time)]]
!LabelScroll (label-name) ((number), "on", "off", "toggle" or "freeze") (ScrollMode 1-4)
!LabelSetAlpha (label-name) (number)
!LabelSetAnimation (label) ("on"|"off") [(loops)]
!LabelSetFontColor (label-name) (color)
!LabelSetFontShadowColor (label-name) (color)
!LabelSetText (label-name) [(text)]
!LabelShow (label-name)
!LabelShowHide (label-name) (seconds)
!LabelToggle (label-name)
!LabelToggleAlwaysOnTop (label-name)
!LabelToggleGhosted (label-name)
!LabelUpdate (label-name)

-----------------Quill Desktop Emulation-----------------
!LabelDesktopCreate replace ".desktop"
!LabelDesktopCreate update ".desktop"
!LabelDesktopCreate "append"|"replace"|"update" "(Quoted Path to Folder)"
!LabelDesktopSave
!labeldestroy quilldesktop
!labelshow quilldesktop
!labelhide quilldesktop
!labeltoggle quilldesktop
!labelshowhide quilldesktop (number)
!labelsetfontcolor quilldesktop (color)
!labelsetfontshadowcolor quilldesktop [(color)]
!labelsetalpha quilldesktop (number)
!labeltoggleghosted quilldesktop
!labelupdate quilldesktop

-----------------Mural Bangs-----------------
!MuralCreate replace ".desktop"
!MuralCreate update ".desktop"
!MuralCreate "append"|"replace"|"update" "(Quoted Path to Folder)"
!Muraldestroy
!Muralshow
!Muralhide
!Muraltoggle
!Muralsetfontcolor (color)
!Muralsetfontshadowcolor [(color)]
!Muralsetalpha (number)
)~";

// 4 lines, each to be followed by CR LF.
const char* const kParseEvars = R"~($(label-name)CurrentX$
$(label-name)CurrentY$
$(label-name)CurrentWidth$
$(label-name)CurrentHeight$
)~";

// 6 lines, each to be followed by CR LF.
const char* const kShortcutFlags = R"~(H = Start Hidden
T = Always On Top
O = Opaque, keeps Magic Pink as color
A = Alpha Mapped
M = Moveable
S = Save Position (Needs ShortcutConfigFile [Path])
)~";

// 133 lines, each to be followed by CR LF.
const char* const kTextEscapes = R"~(----------Valid data sources and parameters----------
activeTask('Default Value')
battery
clipboardtext
computerName
cpu
cpuinfo
cpuspeed
date('format')
dateCreated('file', 'format')
dateLastModified('file', 'format')
diskAvailable('drive', units)
diskInUse('drive', units)
diskTotal('drive', units)
firstLine('file')
hostName
ip
iTime
kblayout
lastLine('file')
line('file', number)
lineCount('file')
mbmCPUUsage
mbmFanSpeed
mbmTemperature
mbmVoltage
memAvailable(units)
memInUse(units)
memTotal(units)
mousepos
netIn(units)
netOut(units)
os
powerSource('AC', 'Battery')
randomLine('file')
skblayout
size('file', units)
swapAvailable(units)
swapInUse(units)
swapTotal(units)
tasks('separator')
time('format')
uptime('format')
userName
volume('channel')
winampSong('Default Value')
winampTime(' ')
winampRemainTime(' ')
winampTotalTime(' ')
winampbitrate
winampsamplerate
winampStatus('Default Value')
windowTitle('class')


----------Valid modifier functions and parameters----------
after(x, delim)
afterLast(x, delim)
before(x, delim)
beforeLast(x, delim)
between(x, delim1, delim2)
capitalize(x)
hideIfEmpty(x)
lowerCase(x)
trim(x)
upperCase(x)
verticaldown(x)
verticalup(x)


----------Valid formats for [date], [time], and [uptime]----------
m = month (1-12)
mm = month with leading zero (01-12)
mmm = abbreviated month name (Jan, Feb, etc)
mmmm = full month name (January, February, etc)
d = day (1-31)
dd = day with leading zero (01-31)
ddd = abbreviated weekday name (Sun, Mon, etc)
dddd = full weekday name (Sunday, Monday, etc)
y = day of the year
yy = 2-digit year
yyyy = 4-digit year
h = hour (1-12)
hh = hour with leading zero (01-12)
i = hour (0-23)
ii = hour with leading zero (00-23)
n = minute (0-59)
nn = minute with leading zero (00-59)
s = second (0-59)
ss =second with leading zero (00-59)
am/pm = am/pm indicator


----------Valid units for data sources that return a size in bytes----------
  Data sources KB, MB, GB, and % (percent)
  Examples:
  [memAvailable(bytes)] --> 25165824
  [memAvailable(KB)] --> 24576
  [memAvailable(MB)] --> 24
  [memAvailable(GB)] --> 0.02
  [memAvailable(%)] --> 38


----------Conditional Text Escape Sequences----------
connected 
empty(x)
fileExists('file')
mbmLoaded
notEmpty(x)
winampPlaying
winampPaused
winampStopped
winampRepeat
winampShuffle
  Example:
  LabelText "[if(winampPlaying)]Playing: [winampSong][else][date][endIf]"


----------HTML Text Escape Sequences----------
<b> </b>
<strong> </strong>
<u> </u>
<a href=''> </a>
<i> </i>
<em> </em>
<br>
<p> <p align=''> </p>
<center> </center>
<font size='' face='' color=''> </font>
&quot; is converted to: "
&lt; is converted to: <
&gt; is converted to: >
&amp; is converted to: &
)~";

// 17 lines, each to be followed by CR LF.
const char* const kStrandCommands = R"~(!StrandAlwaysOnTop
!StrandCreate
!StrandDestroy
!StrandHide
!StrandLSBoxHook
!StrandMove
!StrandMoveBy
!StrandPinToDesktop
!StrandReposition
!StrandRepositionBy
!StrandResize
!StrandResizeBy
!StrandSetAlpha
!StrandShow
!StrandSwitch
!StrandToggle
!StrandToggleAlwaysOnTop
)~";

} // namespace corvid::test
