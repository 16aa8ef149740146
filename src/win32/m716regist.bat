REM m716－記号を登録
@echo off
REM #jww
REM #cd
REM #zz
REM #zw
REM #h1
REM #hc 記号にする図形を範囲選択して下さい
REM #e
"%~dp0m716.exe" /register
