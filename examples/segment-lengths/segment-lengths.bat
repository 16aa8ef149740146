REM segment-lengths ü•ª‚Ì’·‚³‚ğ‹L“ü
@echo off
REM #jww
REM #cd
REM #zz
REM #bz
REM #h1
REM #hc ’·‚³‚ğ‹L“ü‚·‚éü•ª‚ğ”ÍˆÍ‘I‘ğ‚µ‚Ä‰º‚³‚¢
REM #e
"%~dp0segment-lengths.exe"
