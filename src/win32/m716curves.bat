REM m716－線分・円弧交点に矩形を作図
@echo off
REM #jww
REM #cd
REM #zz
REM #zw
REM #h1
REM #hc 交点に矩形を作図する線分・円弧を範囲選択して下さい
REM #e
"%~dp0m716.exe" /curves
