REM m716|ü•ªŒð“_‚É‰~‚ðì}
@echo off
REM #jww
REM #cd
REM #zz
REM #zw
REM #h1
REM #hc Œð“_‚É‰~‚ðì}‚·‚éü•ª‚ð”ÍˆÍ‘I‘ð‚µ‚Ä‰º‚³‚¢
REM #e
"%~dp0m716.exe" /circle
