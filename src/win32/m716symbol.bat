REM m716－線分交点に記号を作図
@echo off
REM #jww
REM #cd
REM #zz
REM #zw
REM #h1
REM #hc 交点に記号を作図する線分を範囲選択して下さい
REM #e
"%~dp0m716.exe" /symbol
