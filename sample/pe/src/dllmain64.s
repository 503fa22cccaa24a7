# Entry point of the 64-bit sample library: returns TRUE for every notification.
	.text
	.globl	DllMain
DllMain:
	movl	$1, %eax
	ret
