REM m716－線分交点に番号付き矩形と座標表を作図
@echo off
REM #jww
REM #cd
REM #zz
REM #zw
REM #1 座標表の左上を指示して下さい
REM #h1
REM #hc 交点に番号付き矩形と座標表を作図する線分を範囲選択して下さい
REM #e
"%~dp0m716.exe" /number /table
